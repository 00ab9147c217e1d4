// Start-up, the display hierarchy, the first-frame step and the life-cycle handlers, seen through the
// recorders: documents folder, audio device, game network, alerts and log lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "game/AchievementPanel.hpp"
#include "gui/LoadingScreen.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/alerts.hpp"
#include "platform/audio.hpp"
#include "platform/base64.hpp"
#include "platform/data_modules.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/runtime.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"
#include "utils/Console.hpp"
#include "utils/PerformanceOutput.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that the comparisons below are byte for byte. A file that cannot be
// opened gives an empty string and no error, so a test that cares about the difference checks that
// the file exists.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Starts the application on a headless platform and observes it through its own log. Each logged
// line adds a Moment with a snapshot of the files and recorders, so a test can tell what had
// already happened when the line was written, and not merely what is true at the end.
class StartUp : public ::testing::Test {
 protected:
  void TearDown() override {
    // Runs while the fixture's driver still exists, as members are destroyed after TearDown. The
    // application state is static and would otherwise carry over into the next test.
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }

  // A fresh platform with `setup` changed by `edit`, and a log that notes what the recorders hold at each line.
  void boot(const std::function<void(nlohmann::json&)>& edit = {}, testsupport::DriverOptions options = {},
            bool debug = true) {
    // Clears the application before its old driver is replaced, which matters when a test boots
    // several times. The recorded moments are not cleared here, so they add up over the boots.
    AppController::reset();
    driver = std::make_unique<testsupport::HeadlessDriver>(options);
    nlohmann::json settings = driver->platform().data().require("setup");
    if (edit) edit(settings);
    driver->platform().data().put("setup", settings);
    // Switches the log directly and does not touch the `debug` entry that an edit may have set.
    // With false the listener hears nothing and `moments` stays empty.
    AppController::setDebug(debug);
    // Has to be registered before appInit(), since the very first start-up lines are checked.
    listening = AppController::addLogListener([this](std::string_view line) {
      Moment m;
      m.line = std::string(line);
      m.sessionFile = fs::exists(file(Session::kSessionFileName));
      // A running total of the load calls so far, not the number since the previous line.
      m.audioLoads = static_cast<int>(driver->audioDevice().calls("load").size());
      m.networkCalls = static_cast<int>(driver->gameNetwork()->calls().size());
      // The inventory's existence marks the point where start-up has gone past reading and writing
      // the session.
      m.services = AppController::petShopState != nullptr;
      m.inventoryStars = fs::exists(file(kPetShopStateFileName)) ? read(file(kPetShopStateFileName)) : "";
      m.session = m.sessionFile ? read(file(Session::kSessionFileName)) : "";
      moments.push_back(m);
    });
    AppController::appInit();
  }
  [[nodiscard]] fs::path file(std::string_view name) const { return driver->documentsDir() / std::string(name); }
  [[nodiscard]] std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& m : moments) out.push_back(m.line);
    return out;
  }
  // Gives the index of the first match, or -1 if the line was not logged. Callers must rule out -1
  // before they use the result as an index.
  [[nodiscard]] long indexOf(const std::string& line, std::size_t from = 0) const {
    for (std::size_t i = from; i < moments.size(); ++i) {
      if (moments[i].line == line) return static_cast<long>(i);
    }
    return -1;
  }

  struct Moment {
    std::string line;
    bool sessionFile = false;
    int audioLoads = 0;
    int networkCalls = 0;
    bool services = false;
    std::string inventoryStars;
    std::string session;
  };
  vandrel::ScopedConsoleCapture console;
  std::unique_ptr<testsupport::HeadlessDriver> driver;
  std::vector<Moment> moments;
  // Declared last and so destroyed first: the listener is gone before the moments and the driver
  // that it uses.
  platform::Handle listening;
};

TEST_F(StartUp, StepsComeInTheirOrder) {
  boot();
  auto& audio = driver->audioDevice();
  // 4: the session is read (nothing on disk yet) before anything else is built.
  ASSERT_GE(moments.size(), 23U);
  EXPECT_EQ(moments[0].line, "> bestScore = 0");
  EXPECT_FALSE(moments[0].sessionFile);
  EXPECT_FALSE(moments[0].services);
  // A search with rfind from position 0 can match only at the start, so this is a prefix check.
  // The theme is random, hence the rest of the line is left open.
  EXPECT_EQ(moments[11].line.rfind("> random home page theme = ", 0), 0U);
  // 5: the launch is counted and written before the inventory exists.
  const long stored = indexOf("> launchesCounter = 1");
  // Shows that the launch is counted after the twelve opening lines, 0 to 11, and also rules out
  // -1 before the index is cast to an unsigned type.
  ASSERT_GT(stored, 11);
  // The file is already there when the line is logged, so the write comes before the line.
  EXPECT_TRUE(moments[static_cast<std::size_t>(stored)].sessionFile);
  EXPECT_FALSE(moments[static_cast<std::size_t>(stored)].services);
  EXPECT_EQ(moments[static_cast<std::size_t>(stored)].audioLoads, 0);
  // 6-9: inventory, language, definitions, overlay, sound.
  EXPECT_NE(AppController::petShopState, nullptr);
  EXPECT_EQ(AppController::resourceManager->languageDirectory(), "en");
  EXPECT_EQ(AppController::loadingScreen()->parent(), AppController::loadingGroup().get());
  EXPECT_FALSE(AppController::loadingScreen()->isVisible());
  EXPECT_EQ(audio.calls("load").size(), 13U);  // effects and chimes; the music comes with the first frame
  EXPECT_EQ(driver->platform().audio().reservedChannels(), 1);
  // 11: the menu is shown.
  EXPECT_NE(std::dynamic_pointer_cast<MenuScreen>(AppController::screenController->currentScreen()), nullptr);
  EXPECT_EQ(moments.size(), 23U);  // nothing else logged before the first frame

  driver->tick();
  EXPECT_EQ(lines().back(), "> Application started.");
  // The 13 loads of start-up plus the one for the music, which is already loaded when this line is
  // logged.
  EXPECT_EQ(moments.back().audioLoads, 14);
  EXPECT_EQ(moments.back().networkCalls, 0);
  EXPECT_EQ(audio.calls("play").size(), 1U);
  EXPECT_EQ(audio.calls("play")[0].channel, 1);
  // Two seconds of frames at 60 per second, to show that the first-frame step is not repeated.
  driver->runFrames(120);
  const auto all = lines();
  EXPECT_EQ(std::count(all.begin(), all.end(), "> Application started."), 1);
}

TEST_F(StartUp, WithoutDebugTheRootGroupHoldsScreensBannerAndDialogsAndTheLoadingGroupLiesAbove) {
  boot({}, {}, false);
  EXPECT_TRUE(moments.empty());
  const auto root = AppController::rootGroup();
  auto& stage = driver->platform().stage();
  // A higher index lies further in front, both on the stage and inside a group.
  EXPECT_EQ(stage.indexOf(*root), 0);
  EXPECT_EQ(stage.indexOf(*AppController::loadingGroup()), 1);
  // The root sits at the centre of the 480 by 320 screen and each layer is moved back by the same
  // amount: 240 - 240 = 0 and 160 - 160 = 0. Content of a layer can thus use coordinates from the
  // top left corner, while the root has its origin in the middle.
  EXPECT_EQ(root->x(), 240);
  EXPECT_EQ(root->y(), 160);
  // Fatal on purpose of order: the children are fetched by index right after it.
  ASSERT_EQ(root->numChildren(), 3);
  EXPECT_EQ(root->child(0), AppController::screenController);
  EXPECT_EQ(root->child(1), AppController::bannerLayer());
  EXPECT_EQ(root->child(2), AppController::windowController);
  const std::vector<std::string> names = {"screens", "banner", "dialogs"};
  for (int i = 0; i < 3; ++i) {
    const auto& layer = root->child(i);
    EXPECT_EQ(layer->name(), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(layer->x(), -240);
    EXPECT_EQ(layer->y(), -160);
  }
  EXPECT_EQ(AppController::achievementPanel->parent(), AppController::bannerLayer().get());
  EXPECT_EQ(AppController::achievementPanel->y(), 245);
  EXPECT_EQ(AppController::debugGroup(), nullptr);
  EXPECT_TRUE(driver->shell().statusBarHidden());
}

TEST_F(StartUp, WithDebugTheDebugGroupIsTheTopLayerYetBelowTheLoadingOverlay) {
  boot([](nlohmann::json& s) { s["debug"] = true; });
  const auto root = AppController::rootGroup();
  ASSERT_EQ(root->numChildren(), 4);
  // Index 3 puts it in front of the dialogs. The loading group is not a child of the root but its
  // neighbour on the stage, so it still covers the debug layer.
  EXPECT_EQ(root->child(3), AppController::debugGroup());
  EXPECT_GT(driver->platform().stage().indexOf(*AppController::loadingGroup()),
            driver->platform().stage().indexOf(*root));
  // The readout at the top centre, faint; the console hidden over the whole physical screen.
  const auto readout = AppController::performanceOutput()->group();
  const auto console = AppController::debugConsole()->group();
  EXPECT_EQ(readout->parent(), AppController::debugGroup().get());
  EXPECT_EQ(console->parent(), AppController::debugGroup().get());
  EXPECT_EQ(readout->x(), 240);
  EXPECT_EQ(readout->y(), 60);
  EXPECT_DOUBLE_EQ(readout->alpha(), 0.3);
  EXPECT_FALSE(console->isVisible());
  // Log lines reach the console; a tap on the readout shows it.
  driver->tick();
  EXPECT_NE(driver->findText("> Application started."), nullptr);
  driver->tap(*AppController::performanceOutput()->framerate());
  EXPECT_TRUE(console->isVisible());
}

TEST_F(StartUp, UnderLetterboxTheDebugConsoleCoversThePhysicalScreen) {
  testsupport::DriverOptions wide;
  // 1136 / 2 = 568 units of width against 480 for the content, which leaves (568 - 480) / 2 = 44
  // on each side.
  wide.pixelWidth = 1136;  // at scale 2: 44 units beyond each side
  wide.pixelHeight = 640;
  boot([](nlohmann::json& s) { s["debug"] = true; }, wide);
  const auto console = AppController::debugConsole()->group();
  EXPECT_EQ(console->x(), -44);
  // Measured from the full 568 units and not from 480, less the fixed margin and the button
  // column.
  EXPECT_EQ(AppController::debugConsole()->textWidth(), 568 - 10 - Console::buttonWidth);
  // The height of 640 / 2 = 320 units fits exactly, so there is nothing to cover above or below.
  EXPECT_EQ(console->y(), 0);
}

TEST_F(StartUp, FirstFrameGameNetworkInitialisation) {
  struct Case {
    bool enabled;
    double delay;
    // A frame lasts 1000 / 60 ms, so a delay of 1000 ms takes 60 frames. Counted from the first
    // frame, that gives 1 + 60 = 61. A delay of zero or less means the first frame itself.
    int initFrame;  // the frame of the init call, from the first; -1 for never
  };
  const double frame = 1000.0 / 60;
  for (const Case& c : {Case{true, 1000, 1 + 60}, Case{true, 0, 1}, Case{true, -5, 1}, Case{false, 1000, -1},
                        Case{false, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.enabled << " " << c.delay);
    boot([&](nlohmann::json& s) {
      s["openfeintEnabled"] = c.enabled;
      s["game_network_init_delay"] = c.delay;
    });
    int initAt = -1;
    // Stops at the first frame with an init call. The limit of 90 lies well beyond frame 61, so a
    // call that comes late is reported with its frame, and a disabled network has time to show an
    // unwanted call. If none comes, initAt stays -1, the value expected for the disabled cases.
    for (int f = 1; f <= 90 && initAt < 0; ++f) {
      driver->tick();
      if (!driver->gameNetwork()->calls("init").empty()) initAt = f;
    }
    EXPECT_EQ(initAt, c.initFrame) << frame;
    if (c.initFrame > 0) {
      const auto call = driver->gameNetwork()->calls("init").at(0);
      EXPECT_EQ(call.args,
                (std::vector<std::string>{"openfeint", "PLACEHOLDERPRODUCTKEY",
                                          "PLACEHOLDERPRODUCTSECRET000000000000000000", "Dog Run", "100001"}));
    }
  }
  // The product key and secret reach no log line.
  for (const auto& m : moments) EXPECT_EQ(m.line.find("PLACEHOLDERPRODUCT"), std::string::npos);
}

TEST_F(StartUp, TheRatePromptComesOnTheFirstFrameAfterTheLaunchIsCounted) {
  testsupport::DriverOptions options;
  // The fifth launch: four earlier ones on record.
  const std::string line = "0;0;0;0;0;;;1;jack_russell;shanghai;4;0;nil";
  options.documents = {{std::string(Session::kSessionFileName), platform::base64Encode(line)}};
  boot([](nlohmann::json& s) { s["openfeintEnabled"] = false; }, options);
  // Start-up has already counted the launch at this point, yet the prompt must wait for the first
  // frame.
  EXPECT_FALSE(driver->platform().alerts().isShowing());
  driver->tick();
  ASSERT_TRUE(driver->platform().alerts().isShowing());
  EXPECT_EQ(driver->platform().alerts().current()->title, "Like the app?");
  EXPECT_EQ(Session::launchesCounter, 5);
}

TEST_F(StartUp, LifeCycleHandlersAndTheirLogLines) {
  boot();
  driver->tick();
  // Drops the start-up lines, so that the checks below see just what the handlers log.
  moments.clear();
  driver->resume();
  driver->memoryWarning();
  EXPECT_EQ(lines(), (std::vector<std::string>{"> Application resumed.", "> Memory warning receieved."}));
  moments.clear();
  driver->platform().runtime().injectSystem(platform::SystemEventType::Start);
  EXPECT_TRUE(moments.empty());
  // Suspending the menu: nothing hears it, both files are written.
  fs::remove(file(kPetShopStateFileName));
  driver->suspend();
  EXPECT_EQ(moments.front().line, "> Application suspended.");
  // Follows the suspend line directly: with the menu showing there is no "Game paused." line in
  // between, as there is during a run.
  EXPECT_EQ(moments.at(1).line, "> bestScore = 0");
  EXPECT_TRUE(fs::exists(file(kPetShopStateFileName)));
}

TEST_F(StartUp, ASuspendDuringARunPausesItFirstThenWritesBothFiles) {
  boot();
  driver->tick();
  AppController::screenController->gameScreen();
  // Both new values exist in memory alone until the suspend writes them, which lets the test tell
  // the old files from the new ones.
  Session::bestScore = 12.5;
  AppController::petShopState->setStars(7);
  moments.clear();
  driver->suspend();
  ASSERT_GE(moments.size(), 3U);
  EXPECT_EQ(moments[0].line, "> Application suspended.");
  // Pausing must come before the writes, because a pause can credit stars; files written first
  // would miss them.
  EXPECT_EQ(moments[1].line, "> Game paused.");
  // While the run pauses, neither file holds the new values yet.
  EXPECT_EQ(moments[1].inventoryStars.find("value=\"7\""), std::string::npos);
  // The best score is the first field, so a decoded session that does not start with "12.5;" is
  // still the old one. A file that cannot be decoded counts as empty.
  EXPECT_EQ(platform::base64Decode(moments[1].session).value_or("").rfind("12.5;", 0), std::string::npos);
  EXPECT_EQ(moments[2].line, "> bestScore = 12.5");
  EXPECT_EQ(platform::base64Decode(read(file(Session::kSessionFileName))).value_or("").rfind("12.5;", 0), 0U);
  EXPECT_NE(read(file(kPetShopStateFileName)).find("key=\"stars\" keyType=\"string\" value=\"7\""),
            std::string::npos);
}

// Mend: exit writes the inventory too, so stars credited at the last pause survive closing the window.
TEST_F(StartUp, ExitWritesBothFiles) {
  boot();
  driver->tick();
  // A fresh inventory has no stars, so adding 3 must store exactly 3.
  AppController::petShopState->addStars(3);
  Session::totalScore = 40;
  driver->exitApp();
  EXPECT_NE(read(file(kPetShopStateFileName)).find("key=\"stars\" keyType=\"string\" value=\"3\""),
            std::string::npos);
  // The total score is the second field, after the untouched best score of 0.
  EXPECT_EQ(platform::base64Decode(read(file(Session::kSessionFileName))).value_or("").rfind("0;40;", 0), 0U);
}

TEST_F(StartUp, AfterAFirstStartUpTheDocumentsHoldExactlyTheFirstStartFiles) {
  boot();
  driver->runFrames(3);
  driver->exitApp();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(driver->documentsDir())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no guaranteed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".petShopState.xml", ".session.dat"}));
  // Everything is at its default except the launch counter, the eleventh field, which is 1 after
  // one start.
  EXPECT_EQ(read(file(Session::kSessionFileName)),
            platform::base64Encode("0;0;0;0;0;;;1;jack_russell;shanghai;1;0;nil"));
  // Compares byte for byte, so a change in the layout of the written XML fails as much as a
  // changed value does.
  EXPECT_EQ(read(file(kPetShopStateFileName)),
            read(fs::path(DOGRUN_SOURCE_DIR) / "tests" / "petShop" / "data" / "petShopState.default.xml"));
}

TEST_F(StartUp, TheLoadingOverlayIsForwarded) {
  boot();
  // The static calls must act on the very overlay that loadingScreen() returns, which start-up
  // left hidden.
  AppController::showLoadingScreen("Loading");
  EXPECT_TRUE(AppController::loadingScreen()->isVisible());
  AppController::hideLoadingScreen();
  EXPECT_FALSE(AppController::loadingScreen()->isVisible());
}

}  // namespace
}  // namespace game
