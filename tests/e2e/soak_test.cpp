// The random-play soak: the whole game on the headless driver, a seeded "monkey" tapping, holding, swiping,
// aiming at the buttons shown, pressing back and suspending at random over whatever screen is up, for a span of
// frames (DOGRUN_SOAK_FRAMES; an hour of game time is 216000). No exception (a contract error included) may
// escape, the player's files must be readable whenever they are looked at, and what the program retains must stay
// flat: the scene graph's objects, the running sprites and the heap, sampled on the way, may not grow from the
// first half to the second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/base64.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "platform/sprite.hpp"
#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of the bytes its allocator has handed out and not taken back.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace game {
namespace {

std::int64_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

// A figure of the process's memory from /proc/self/status in bytes ("VmRSS:" resident now, "VmHWM:" its peak),
// 0 where it cannot be read. Printed, never checked: it counts what the allocator and the libraries keep too.
std::int64_t processMemory(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + field.size()) * 1024;
  }
  return 0;
}

int countObjects(const platform::Group& group) {
  int n = 0;
  for (const auto& child : group.children()) {
    ++n;
    if (const auto* g = dynamic_cast<const platform::Group*>(child.get())) n += countObjects(*g);
  }
  return n;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Empty when both files are whole; otherwise what is wrong.
std::string playerFilesProblem(const std::filesystem::path& documents) {
  const auto sessionFile = documents / std::string(Session::kSessionFileName);
  const auto inventoryFile = documents / std::string(kPetShopStateFileName);
  if (std::filesystem::exists(sessionFile)) {
    const auto line = platform::base64Decode(readFile(sessionFile));
    if (!line) return "the session file is not Base64";
    if (std::count(line->begin(), line->end(), ';') < 12) return "the session file holds no session record";
  }
  if (std::filesystem::exists(inventoryFile)) {
    const auto read = PetShopState::readInventory(readFile(inventoryFile));
    if (read.damage) return "the inventory file is damaged: " + *read.damage;
  }
  return {};
}

struct Sample {
  int objects = 0;
  int sprites = 0;
  std::int64_t heap = 0;
};

std::int64_t soakFrames() {
  if (const char* text = std::getenv("DOGRUN_SOAK_FRAMES")) return std::max<std::int64_t>(600, std::atoll(text));
  return 30000;
}

TEST(Soak, RandomPlayOverEveryScreenKeepsTheFilesWholeAndTheMemoryFlat) {
  const std::int64_t frames = soakFrames();
  const auto seed = static_cast<std::uint32_t>(
      std::getenv("DOGRUN_SOAK_SEED") ? std::atoll(std::getenv("DOGRUN_SOAK_SEED")) : 1);
  SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(frames) + " frames");
  // The game's log lines are not the test's output, and keeping them would grow the heap.
  std::int64_t logLines = 0;
  const auto previousSink = vandrel::ConsoleOutput::swapSink([&](std::string_view) { ++logLines; });
  AppController::reset();
  testsupport::HeadlessDriver driver;
  AppController::appInit();
  const std::int64_t residentAtStart = processMemory("VmRSS:");

  std::mt19937 random(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const platform::Bounds screen = driver.platform().screenBounds();
  auto anywhere = [&] {
    return platform::Point{screen.xMin + pick(1, static_cast<int>(screen.xMax - screen.xMin) - 1),
                           screen.yMin + pick(1, static_cast<int>(screen.yMax - screen.yMin) - 1)};
  };

  std::vector<Sample> samples;
  std::map<std::string, int> visits;  // actions taken on each screen
  std::int64_t done = 0, nextSample = frames / 20, nextFileCheck = 600;
  auto frameCount = [&] { return static_cast<std::int64_t>(driver.now() * 60 / 1000.0 + 0.5); };
  const std::int64_t start = frameCount();
  while ((done = frameCount() - start) < frames) {
    const int action = pick(0, 99);
    try {
      if (action < 25) {
        const auto p = anywhere();
        driver.tap(p.x, p.y);
      } else if (action < 40) {
        // A player aims at what is there to press: the centre of a shown named object that takes touches.
        std::vector<platform::Point> targets;
        for (const auto& object :
             driver.findAll([](const platform::DisplayObject& o) { return !o.name().empty(); })) {
          if (!driver.isShown(*object)) continue;
          platform::Point centre;
          try {
            centre = testsupport::HeadlessDriver::centreOf(*object);
          } catch (const std::exception&) {
            continue;  // an empty group has no centre
          }
          if (driver.takerAt(centre)) targets.push_back(centre);
        }
        const auto p = targets.empty()
                           ? anywhere()
                           : targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))];
        driver.tap(p.x, p.y);
      } else if (action < 50) {
        const auto p = anywhere();
        driver.hold(p.x, p.y, pick(50, 900));
      } else if (action < 62) {
        driver.swipe(anywhere(), anywhere(), pick(30, 400));
      } else if (action < 70) {
        driver.back();
      } else if (action < 72) {
        driver.suspend();
        driver.runFrames(pick(1, 30));
        driver.resume();
      } else {
        driver.runFrames(pick(1, 120));
      }
    } catch (const std::exception& e) {
      FAIL() << "after " << done << " frames: " << e.what();
    }
    if (const auto& screenController = AppController::screenController;
        screenController && !screenController->history().entries().empty()) {
      ++visits[std::string(screenNameText(screenController->history().entries().back().name))];
    }
    if (done >= nextFileCheck) {
      nextFileCheck += 600;
      // The recording backends keep every call for the tests that read them; here those logs are the
      // harness's memory, not the game's, and would grow by megabytes an hour.
      driver.audioDevice().clearCalls();
      if (auto* network = driver.gameNetwork()) network->clear();
      if (auto* network = driver.socialNetwork()) network->clear();
      const std::string problem = playerFilesProblem(driver.documentsDir());
      ASSERT_EQ(problem, "") << "after " << done << " frames";
    }
    if (done >= nextSample) {
      nextSample += frames / 20;
      const auto& stage = driver.platform().stage();
      samples.push_back({countObjects(stage) + countObjects(stage.overlay()),
                         driver.platform().sprites().registeredCount(), heapInUse()});
    }
  }
  const std::int64_t residentAtEnd = processMemory("VmRSS:");
  const std::int64_t residentPeak = processMemory("VmHWM:");
  driver.exitApp();
  EXPECT_EQ(playerFilesProblem(driver.documentsDir()), "");

  // The first sample is taken a twentieth in, once the screens have all been built at least once by chance;
  // what the second half retains at most may exceed the first half's most by a margin for the screen it is on.
  ASSERT_GE(samples.size(), 10U);
  const auto half = samples.begin() + static_cast<long>(samples.size() / 2);
  auto most = [](auto from, auto to, auto field) {
    decltype(field(*from)) m = 0;
    for (auto it = from; it != to; ++it) m = std::max(m, field(*it));
    return m;
  };
  const auto objects = [](const Sample& s) { return s.objects; };
  const auto sprites = [](const Sample& s) { return s.sprites; };
  const auto heap = [](const Sample& s) { return s.heap; };
  std::string trail;
  for (const Sample& s : samples)
    trail +=
        std::to_string(s.objects) + "/" + std::to_string(s.sprites) + "/" + std::to_string(s.heap / 1024) + "K ";
  std::string where;
  for (const auto& [name, count] : visits) where += name + " " + std::to_string(count) + ", ";
  std::printf("soak: %lld frames, %lld log lines, actions by screen: %s samples (objects/sprites/heap): %s\n",
              static_cast<long long>(done), static_cast<long long>(logLines), where.c_str(), trail.c_str());
  const auto mb = [](std::int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  std::printf("soak: resident memory %.1f MB at the start, %.1f MB at the end, %.1f MB at most\n",
              mb(residentAtStart), mb(residentAtEnd), mb(residentPeak));
  EXPECT_LE(most(half, samples.end(), objects), most(samples.begin(), half, objects) * 3 / 2 + 200) << trail;
  EXPECT_LE(most(half, samples.end(), sprites), most(samples.begin(), half, sprites) * 3 / 2 + 20) << trail;
  EXPECT_LE(most(half, samples.end(), heap), most(samples.begin(), half, heap) * 5 / 4 + (1 << 20)) << trail;
  AppController::reset();
  vandrel::ConsoleOutput::swapSink(previousSink);
}

}  // namespace
}  // namespace game
