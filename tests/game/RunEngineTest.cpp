// Whole runs on the virtual clock: a fixture track that costs every life, the tutorial's first landing, and a
// scripted jumper that runs a real theme past a kilometre.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "RunHarness.hpp"
#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/SoundController.hpp"
#include "game/AppRunServices.hpp"
#include "game/IngameStatistics.hpp"
#include "game/RessurectionHandler.hpp"
#include "game/Scene.hpp"
#include "platform/clock.hpp"
#include "platform/headless/recording_audio_device.hpp"

namespace game::testing {
namespace {

TEST(WholeRun, NoInputOnTheFixtureCostsThreeLivesThenResurrectionRaisesThePrice) {
  RunHarness run;
  putBarrierTrack(run.driver.platform());
  run.theme.trackConfig = "tracks.fixture";
  run.services.inventory.setStars(1500);
  GameEngine& engine = run.begin();
  EXPECT_EQ(run.hearts(), 3);

  ASSERT_TRUE(run.driver.runUntil([&] { return !run.gameOvers.empty(); }, 60 * 60));
  EXPECT_EQ(run.services.count("death"), 3);
  EXPECT_EQ(run.engine->topPanel().getLifeCounter().getLifeCount(), 0);
  ASSERT_EQ(run.gameOvers.size(), 1u);
  EXPECT_EQ(run.gameOvers[0].price, 500);
  EXPECT_EQ(run.gameOvers[0].score, 0);
  const std::int64_t firstGameOver = run.gameOvers[0].frame;
  // Two hits with their fades (1.5 s in, then the drop from 200 and the run to the barrier), the third hit,
  // then 800 ms of death animation: the frame is fixed by the rules alone.
  EXPECT_EQ(firstGameOver, 409) << "the game over's frame moved";
  EXPECT_EQ(run.scoreText(), "0");
  EXPECT_TRUE(std::filesystem::exists(run.driver.documentsDir() / ".session.dat"));
  run.driver.runFrames(60);
  EXPECT_EQ(run.hearts(), 0) << "the last heart has blinked away";

  // The game screen's answer: resurrect, pay, and play on.
  run.services.answers = {"play"};
  auto handler = std::make_shared<RessurectionHandler>(run.engine, run.gameOvers[0].score, run.gameOvers[0].price,
                                                       run.services, [](const std::string&) {});
  handler->ressurect();
  ASSERT_EQ(run.services.dialogs.size(), 1u);
  EXPECT_EQ(run.services.dialogs[0].name, "ressurect");
  EXPECT_EQ(run.services.inventory.getStars(), 1000);
  PetShopState stored(run.driver.platform().files());
  stored.loadPetShopState();
  EXPECT_EQ(stored.getStars(), 1000) << "the price is written before the run restarts";

  ASSERT_TRUE(run.driver.runUntil([&] { return run.gameOvers.size() == 2; }, 60 * 60));
  EXPECT_EQ(run.gameOvers[1].price, 1200);
  EXPECT_EQ(run.services.count("death"), 4);
  // That game over came inside the resurrection's fade-out: the heart bought for the first one stays away.
  run.driver.runFor(3000);
  EXPECT_EQ(run.engine->topPanel().getLifeCounter().getLifeCount(), 0);
  EXPECT_EQ(run.hearts(), 0);
  (void)engine;
}

// A resurrection goes on from where the run stopped, so each game over's distance and play time already hold
// the earlier ones: the game network gets the run's distance, the totals each metre and millisecond once.
TEST(WholeRun, EachMetreAndMillisecondCountsOnceWhateverTheResurrections) {
  for (const int resurrections : {0, 1, 2}) {
    SCOPED_TRACE(std::to_string(resurrections) + " resurrections");
    RunHarness run;
    run.services.inventory.setStars(100000);
    run.begin();
    run.driver.runFrames(60);
    run.driver.tap(240, 200);  // ends the tutorial start; from then on the dog runs into whatever comes
    std::vector<double> totalsAfter;
    for (int n = 0; n <= resurrections; ++n) {
      const auto wanted = static_cast<std::size_t>(n + 1);
      ASSERT_TRUE(run.driver.runUntil([&] { return run.gameOvers.size() == wanted; }, 60 * 60 * 5));
      totalsAfter.push_back(Session::totalScore);
      if (n == resurrections) break;
      run.services.answers = {"play"};
      auto handler =
          std::make_shared<RessurectionHandler>(run.engine, run.gameOvers.back().score, run.gameOvers.back().price,
                                                run.services, [](const std::string&) {});
      handler->ressurect();
    }
    ASSERT_GT(run.gameOvers.front().score, 0);
    if (resurrections > 0) {
      ASSERT_GT(run.gameOvers.back().score, run.gameOvers.front().score) << "the run went on";
    }
    for (std::size_t i = 0; i < run.gameOvers.size(); ++i) {
      EXPECT_NEAR(totalsAfter[i], run.gameOvers[i].score, 1e-9) << "the total after game over " << i + 1;
    }
    EXPECT_NEAR(Session::totalGameplayTime, run.engine->playClock().getCleanTime(), 1e-9);

    // Every game over asks the network with that game over's distance, never a sum.
    std::vector<std::string> checks, uploads;
    for (const auto& call : run.services.network) {
      if (call.rfind("checkScore ", 0) == 0) checks.push_back(call);
      if (call.rfind("uploadScore ", 0) == 0) uploads.push_back(call);
    }
    ASSERT_EQ(checks.size(), run.gameOvers.size());
    for (std::size_t i = 0; i < run.gameOvers.size(); ++i) {
      char expected[32];
      std::snprintf(expected, sizeof expected, "%.1f", run.gameOvers[i].score);
      EXPECT_EQ(checks[i], std::string("checkScore ") + expected);
      EXPECT_EQ(uploads[i], std::string("uploadScore ") + expected);
    }

    // The session file holds the same totals.
    const double inMemory = Session::totalScore;
    Session::reset();
    Session::initSession();
    EXPECT_NEAR(Session::totalScore, inMemory, 1e-9);
  }
}

TEST(WholeRun, TheTutorialsFirstLandingComesOnTheFrameTheDropImplies) {
  RunHarness run;
  run.begin();
  // Feet from 156 onto the flat chunk's 90: y after n steps of 12 ms is 156 - 0.0002 * (12 n)^2, below 90 from
  // n = 48 on; the drop starts on the first frame (no contact), so the landing reports 47 frames of 3.6 units.
  for (int frame = 1; frame <= 47; ++frame) {
    run.driver.tick();
    ASSERT_TRUE(run.services.jumpLengths.empty()) << "landed early, on frame " << frame;
  }
  run.driver.tick();
  ASSERT_EQ(run.services.jumpLengths.size(), 1u);
  EXPECT_NEAR(run.services.jumpLengths[0], 47 * 3.6 * 0.006, 1e-9);
  EXPECT_EQ(run.engine->dog().sprite().sequence(), "running");
  EXPECT_EQ(run.scoreText(), "0");
  EXPECT_TRUE(run.engine->scene().hintShown());
}

// One frame that comes `ms` late, as after a stopped process or a slow disk.
void stall(RunHarness& run, double ms) {
  run.driver.clock().advanceFrames(static_cast<std::int64_t>(ms * 60 / 1000) - 1);
  run.driver.tick();
}

TEST(WholeRun, AStalledFrameMidDropStillLandsOnTheTrackAndTheBarrierStillCostsALife) {
  for (const double ms : {2000.0, 10000.0}) {
    SCOPED_TRACE(ms);
    RunHarness run;
    putBarrierTrack(run.driver.platform());
    run.theme.trackConfig = "tracks.fixture";
    run.begin();
    run.driver.runFrames(20);  // the dog drops from 156 towards the flat chunk's 90
    ASSERT_EQ(run.engine->dog().state(), DogState::DOG_JUMPING_DOWN);
    stall(run, ms);
    ASSERT_TRUE(run.driver.runUntil([&] { return run.engine->dog().state() == DogState::DOG_RUNNING; }, 60));
    EXPECT_DOUBLE_EQ(run.engine->dog().boundsRect.y, 90) << "the feet stand on the platform";
    ASSERT_TRUE(run.driver.runUntil([&] { return run.services.count("death") == 1; }, 10 * 60))
        << "the barrier is met";
    EXPECT_EQ(run.engine->topPanel().getLifeCounter().getLifeCount(), 2);
  }
}

TEST(WholeRun, AStalledFrameMidRunIsAShortPauseAndAFallStillCostsALife) {
  for (const double ms : {2000.0, 10000.0}) {
    SCOPED_TRACE(ms);
    RunHarness run("medieval");
    run.services.seed = 20261229;
    run.begin();
    ScriptedJumper jumper = run.jumper();
    run.driver.runFrames(30);
    run.driver.tap(240, 200);  // ends the tutorial start
    auto play = [&](double metres) {
      while (run.engine->track().getMeasuredDistance() < metres && run.gameOvers.empty()) {
        jumper.beforeFrame(*run.engine);
        run.driver.tick();
      }
    };
    play(200);
    while (run.engine->dog().state() != DogState::DOG_RUNNING) run.driver.tick();
    const double feet = run.engine->dog().boundsRect.y;
    const double before = run.engine->track().getMeasuredDistance();
    stall(run, ms);
    EXPECT_LT(run.engine->track().getMeasuredDistance() - before, 1.0) << "a short pause, not a leap";
    EXPECT_GE(run.engine->dog().boundsRect.y, feet - 10) << "the feet are not carried below the platform";
    play(300);
    EXPECT_EQ(run.hearts(), 3) << "the run plays on as before";
    // Without a jump the dog soon runs into an obstacle or off an edge, and that costs a life.
    ASSERT_TRUE(run.driver.runUntil([&] { return run.hearts() < 3; }, 20 * 60));
  }
}

class ScriptedJumperRun : public ::testing::TestWithParam<const char*> {};

// The run of a fixed track, half a second in and past the tutorial start.
void beginPastTheTutorial(RunHarness& run) {
  run.services.seed = 20261229;
  run.begin();
  run.driver.runFrames(30);
  run.driver.tap(240, 200);
}

TEST_P(ScriptedJumperRun, RunsTheThemePastAKilometreWithoutLosingALife) {
  RunHarness run(GetParam());
  beginPastTheTutorial(run);
  ScriptedJumper jumper = run.jumper();
  long frames = 0;
  while (run.engine->track().getMeasuredDistance() <= 1000 && run.gameOvers.empty() && frames < 60 * 60 * 15) {
    jumper.beforeFrame(*run.engine);
    run.driver.tick();
    ++frames;
  }
  EXPECT_TRUE(run.gameOvers.empty()) << "game over at " << run.engine->track().getMeasuredDistance() << " m";
  EXPECT_GE(std::stoi(run.scoreText()), 1000);
  EXPECT_EQ(run.hearts(), 3) << "lives lost on the way";
  EXPECT_GT(jumper.jumps, 50);
  EXPECT_EQ(run.services.count("checkpoint"), 20);
  EXPECT_GT(run.engine->statistics().stars(), 20) << "star lines reward the jumps";
}

// A real clock under load: now and then a frame takes twice its time, and the engine's step with it. The
// jumper's holds are the planned frames' worth of steps, so its jumps fly as planned.
TEST_P(ScriptedJumperRun, KeepsTheDogRunningWhenSomeFramesTakeTwiceTheirTime) {
  RunHarness run(GetParam());
  beginPastTheTutorial(run);
  ScriptedJumper jumper = run.jumper();
  std::minstd_rand random(7);
  for (int frame = 0; frame < 60 * 60 && run.gameOvers.empty(); ++frame) {
    jumper.beforeFrame(*run.engine);
    if (random() % 6 == 0) run.driver.clock().advanceFrames(1);
    run.driver.tick();
  }
  EXPECT_TRUE(run.gameOvers.empty()) << "game over at " << run.engine->track().getMeasuredDistance() << " m";
  EXPECT_EQ(run.hearts(), 3) << "lives lost on the way, at " << run.engine->track().getMeasuredDistance() << " m";
  EXPECT_GT(run.engine->track().getMeasuredDistance(), 100) << "a minute of running";
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, ScriptedJumperRun,
                         ::testing::Values("shanghai", "medieval", "mountains", "night", "space", "train"));

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The application's own services: the sounds reach the audio device, the inventory is the application's.
TEST(WholeRunOnTheApplicationsServices, CheckpointsBarksAndChimesAreHeard) {
  testsupport::HeadlessDriver driver;
  Session::reset();
  SoundController::reset();
  SoundController::init();
  AppController::petShopState = std::make_shared<PetShopState>(driver.platform().files());
  AppController::petShopState->loadPetShopState();
  AppRunServices services;
  const auto dogs = readDogs(driver.platform().data().require("dogs"));
  const auto themes = readThemes(driver.platform().data().require("themes"));
  auto engine = GameEngine::create(dogs[0], themes[1], services);
  driver.platform().stage().insert(engine->group());
  engine->refreshScene();
  engine->start();
  ScriptedJumper jumper(dogs[0], -0.0004, [&](bool down) { driver.touch(down ? "began" : "ended", 240, 200); });
  driver.runFrames(20);
  driver.tap(240, 200);
  for (int f = 0; f < 60 * 60 * 5 && engine->track().getMeasuredDistance() < 105; ++f) {
    jumper.beforeFrame(*engine);
    driver.tick();
  }
  int checkpoints = 0, barks = 0, chimes = 0;
  for (const auto& call : driver.audioDevice().calls("play")) {
    checkpoints += call.path.ends_with("/sound/snd_checkpoint.mp3") ? 1 : 0;
    barks += call.path.find("bark") != std::string::npos ? 1 : 0;
    chimes += call.path.find("chimes") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(checkpoints, 2) << engine->track().getMeasuredDistance();
  EXPECT_GT(barks, 5);
  EXPECT_GT(chimes, 5);
  engine->cleanUp();
  engine->group()->removeSelf();
  engine.reset();
  AppController::petShopState.reset();
  SoundController::reset();
}

}  // namespace
}  // namespace game::testing
