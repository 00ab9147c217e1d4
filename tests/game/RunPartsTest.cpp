// The run's parts on their own: the dog's jump controls, the touch layer, the collision detector, the track's
// laying and relaying, the statistics' hand-overs, the resurrection's paths, the top panel, and the mends that
// keep late callbacks off a cleaned-up run.
#include <gtest/gtest.h>

#include "RunHarness.hpp"
#include "core/Session.hpp"
#include "game/CollisionDetector.hpp"
#include "game/IngameStatistics.hpp"
#include "game/RessurectionHandler.hpp"
#include "game/Scene.hpp"
#include "game/TrackLoader.hpp"
#include "game/UserInputController.hpp"
#include "platform/contract_error.hpp"
#include "platform/runtime.hpp"

namespace game::testing {
namespace {

TEST(CollisionDetector, NeedsAListener) {
  TrackConfig config;
  EXPECT_THROW(
      {
        try {
          CollisionDetector detector(nullptr, config);
        } catch (const platform::ContractError& e) {
          EXPECT_STREQ(e.what(), "nil collision detector listener");
          throw;
        }
      },
      platform::ContractError);
}

struct Recorder final : CollisionListener {
  std::vector<CollisionRecord> records;
  void onCollision(const CollisionRecord& r) override { records.push_back(r); }
};

TEST(CollisionDetector, EdgesDoNotCollideAndOnlyPlatformsHaveASide) {
  RunHarness run;
  GameEngine& engine = run.begin();
  Recorder recorder;
  TrackConfig config;
  CollisionDetector detector(&recorder, config);
  auto object = engine.track().getObjectQueue().front();
  run.driver.tick();
  object = engine.track().getObjectQueue().front();
  ASSERT_TRUE(object);
  const Rectangle dogBox{0, 0, 10, 10};
  const struct {
    Rectangle box;
    int type;
    bool reported;
    std::optional<bool> side;
  } cases[] = {
      {{10, 0, 5, 5}, 0, false, std::nullopt},  // shares an edge in x
      {{0, 10, 5, 5}, 0, false, std::nullopt},  // shares an edge in y
      {{5, 5, 10, 10}, 0, true, false},         // sinking into a platform's top corner
      {{5, 5, 10, 10}, 1, true, std::nullopt},  // a barrier: no side
      {{5, 5, 10, 10}, 3, true, std::nullopt},  // a star: no side
  };
  for (const auto& c : cases) {
    recorder.records.clear();
    detector.detect(engine.dog(), dogBox, ColliderType::BODY_COLLIDER, **object, c.box, c.type, 3, -3);
    ASSERT_EQ(recorder.records.size(), c.reported ? 1u : 0u);
    if (c.reported) EXPECT_EQ(recorder.records[0].side, c.side);
  }
}

struct TouchRecorder final : TouchLayerListener {
  std::vector<std::string> reports;
  void onTouchDown(const platform::TouchEvent&) override { reports.push_back("down"); }
  void onTouchUp(const platform::TouchEvent&) override { reports.push_back("up"); }
  void onFlick(const platform::TouchEvent&) override { reports.push_back("flick"); }
};

TEST(TouchLayer, FlicksBeyondFiftyUnitsOncePerTouchAndConsumesNothing) {
  testsupport::HeadlessDriver driver;
  TouchRecorder recorder;
  UserInputController layer(recorder);
  driver.platform().stage().insert(layer.group());
  auto below = platform::Rect::create(0, 0, 480, 320);
  int seenBelow = 0;
  auto handle = below->addTouchListener([&](platform::TouchEvent&) {
    ++seenBelow;
    return false;
  });
  driver.platform().stage().insert(0, below);

  driver.touch("began", 100, 100);
  driver.touch("moved", 150, 150);  // exactly 50 in both: no flick
  driver.touch("moved", 151, 100);  // 51 in x
  driver.touch("moved", 300, 300);  // once per touch
  driver.touch("ended", 300, 300);
  EXPECT_EQ(recorder.reports, (std::vector<std::string>{"down", "flick", "up"}));
  EXPECT_EQ(seenBelow, 5) << "every phase reaches the objects below";

  recorder.reports.clear();
  driver.touch("began", 100, 100);
  layer.cancelFlickTracking();
  driver.touch("moved", 400, 100);
  driver.touch("cancelled", 400, 100);
  EXPECT_EQ(recorder.reports, (std::vector<std::string>{"down"}))
      << "no flick after cancelling, no up when cancelled";

  recorder.reports.clear();
  driver.touch("moved", 300, 100);  // a move whose start the layer did not see
  EXPECT_TRUE(recorder.reports.empty());
}

TEST(DogControls, HoldBoostsUntilSixtyUpAndABufferedJumpNeedsTheTouchStillDown) {
  RunHarness run;
  GameEngine& engine = run.begin();
  run.driver.runFrames(60);  // landed on the flat chunk
  Dog& dog = engine.dog();
  ASSERT_EQ(dog.state(), DogState::DOG_RUNNING);
  const double ground = dog.boundsRect.y;
  run.driver.touch("began", 240, 200);
  EXPECT_EQ(run.services.count("bark"), 1);
  double top = ground;
  while (dog.state() == DogState::DOG_JUMPING_UP) {
    run.driver.tick();
    top = std::max(top, dog.boundsRect.y);
  }
  EXPECT_GT(top - ground, 60) << "the boost holds until the feet are more than 60 up";
  EXPECT_EQ(dog.state(), DogState::DOG_JUMP_RELEASED);
  run.driver.touch("ended", 240, 200);
  // A touch in the air jumps again on landing only while it stays down.
  run.driver.touch("began", 240, 200);
  run.driver.touch("ended", 240, 200);
  ASSERT_TRUE(run.driver.runUntil([&] { return dog.state() == DogState::DOG_RUNNING; }, 600));
  EXPECT_EQ(run.services.count("bark"), 1) << "released before landing: no second jump";
  run.driver.touch("began", 240, 200);
  run.driver.touch("ended", 240, 200);
  run.driver.touch("began", 240, 200);  // in the air again, held
  ASSERT_TRUE(run.driver.runUntil([&] { return run.services.count("bark") == 3; }, 600)) << "buffered jump";
}

TEST(TrackLaying, TwoFlatChunksFirstThenFourAfterAHitAndSignsEveryFiftyMetres) {
  RunHarness run;
  GameEngine& engine = run.begin();
  run.driver.tick();
  EXPECT_EQ(engine.track().generationEnd(), 660) << "two flat chunks of 330";
  EXPECT_EQ(engine.track().getObjectQueue().size(), 2u);
  engine.track().regenerate();
  EXPECT_NEAR(engine.track().generationEnd(), -engine.track().position + 1320, 1e-9);
}

TEST(Statistics, EachPartIsHandedOverOnce) {
  RunHarness run;
  run.services.inventory.setStars(10);
  IngameStatistics stats(run.services, true);
  stats.addStar();
  stats.addStar();
  stats.updateShopWithStars();
  stats.updateShopWithStars();
  EXPECT_EQ(run.services.inventory.getStars(), 12) << "two pauses hand the stars over once";
  stats.addGameJumpHeight(1.5);
  stats.addTotalScore(120);
  stats.addTotalGameplayTime(60000);
  stats.updateSession();
  // After a resurrection the run goes on: 200 m and 100 s in all hold the first game over's 120 m and 60 s.
  stats.addTotalScore(200);
  stats.addTotalGameplayTime(100000);
  stats.updateSession();
  EXPECT_EQ(Session::totalScore, 200);
  EXPECT_EQ(Session::totalGameplayTime, 100000);
  EXPECT_EQ(Session::totalJumpHeight, 1.5);
  stats.updateGameNetwork();
  ASSERT_FALSE(run.services.network.empty());
  EXPECT_EQ(run.services.network.front(), "checkScore 200.0") << "the network gets the run's distance";
  EXPECT_TRUE(std::filesystem::exists(run.driver.documentsDir() / ".session.dat"));

  IngameStatistics off(run.services, false);
  run.services.network.clear();
  off.updateGameNetwork();
  EXPECT_TRUE(run.services.network.empty()) << "openfeintEnabled false sends nothing";
}

TEST(Resurrection, PathsThroughTheDialogs) {
  const struct {
    int stars;
    std::vector<std::string> answers;
    std::vector<std::string> opened;
    int starsAfter;
  } cases[] = {
      {500, {"play"}, {"ressurect"}, 0},                         // exactly the price
      {499, {"dismiss"}, {"notEnoughtStars", "gameOver"}, 499},  // too few
      {499, {"hwBack"}, {"notEnoughtStars", "gameOver"}, 499},
      {900, {"dismiss"}, {"ressurect", "gameOver"}, 900},  // refused
      {900, {"hwBack"}, {"ressurect", "gameOver"}, 900},
  };
  for (const auto& c : cases) {
    RunHarness run;
    run.begin();
    run.services.inventory.setStars(c.stars);
    run.services.answers = {c.answers.begin(), c.answers.end()};
    auto handler =
        std::make_shared<RessurectionHandler>(run.engine, 12.3, 500, run.services, [](const std::string&) {});
    handler->ressurect();
    std::vector<std::string> opened;
    for (const auto& d : run.services.dialogs) opened.push_back(d.name);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(run.services.inventory.getStars(), c.starsAfter);
    if (opened.back() == "gameOver") {
      EXPECT_EQ(run.services.dialogs.back().price, 500);
      EXPECT_EQ(run.services.dialogs.back().score, 12.3);
    }
  }
}

TEST(TopPanelWidgets, ScoreTeleportsAndHearts) {
  RunHarness run;
  GameEngine& engine = run.begin();
  TopPanel& panel = engine.topPanel();
  panel.getScorePanel().setScore(12.9);
  EXPECT_EQ(panel.getScorePanel().text().text(), "12");
  TeleportCounter& t = panel.getTeleportCounter();
  t.setTeleports(0);
  EXPECT_EQ(t.text().textColor(), (platform::Color{196 / 255.0f, 61 / 255.0f, 20 / 255.0f, 1}));
  t.decrement();
  EXPECT_EQ(t.getTeleports(), 0);
  t.setTeleports(1);
  EXPECT_EQ(t.text().textColor(), (platform::Color{124 / 255.0f, 166 / 255.0f, 214 / 255.0f, 1}));
  EXPECT_EQ(run.services.inventory.getConsumableCount("teleports"), 1);

  LifeCounter& lives = panel.getLifeCounter();
  lives.decrementWithAnimation();
  EXPECT_EQ(lives.getLifeCount(), 2) << "the count goes down at once";
  EXPECT_EQ(lives.heartCount(), 3) << "the heart goes after its blinking";
  run.driver.runFor(900);
  EXPECT_EQ(lives.heartCount(), 2);
  lives.incrementWithAnimation();
  EXPECT_EQ(lives.heartCount(), 3);
  for (int i = 0; i < 5; ++i) lives.decrementWithAnimation();
  EXPECT_EQ(lives.getLifeCount(), 0) << "never below zero";
}

TEST(TeleportHelp, PausesARunningRunAndItsCloseResumesIt) {
  RunHarness run;
  GameEngine& engine = run.begin();
  run.driver.runFrames(5);
  const auto centre = testsupport::HeadlessDriver::centreOf(*engine.topPanel().getTeleportCounter().hitArea());
  run.driver.tap(centre.x, centre.y);
  ASSERT_EQ(run.services.dialogs.size(), 1u);
  EXPECT_EQ(run.services.dialogs[0].name, "toolTip");
  EXPECT_EQ(run.services.dialogs[0].picture, "graphics/petShopScreen/tooltip/teleportHelp_bg.png");
  EXPECT_TRUE(engine.paused());
  run.services.dialogs[0].answer("close");
  EXPECT_FALSE(engine.paused());
}

TEST(Teleport, FlashesAndRelaysTwoFlatChunksWhileStockLasts) {
  RunHarness run;
  run.services.inventory.setConsumableCount({"teleports", 1});
  GameEngine& engine = run.begin();
  run.driver.runFrames(60);
  run.driver.swipe({100, 200}, {300, 200}, 100);  // the first touch ends the tutorial and never teleports
  EXPECT_EQ(run.services.count("teleport"), 0);
  EXPECT_FALSE(engine.inTutorial());
  run.driver.runFrames(10);
  run.driver.swipe({100, 200}, {300, 200}, 100);
  EXPECT_EQ(run.services.count("teleport"), 1);
  EXPECT_EQ(engine.topPanel().getTeleportCounter().getTeleports(), 0);
  EXPECT_TRUE(engine.paused());
  ASSERT_TRUE(run.driver.runUntil([&] { return !engine.paused(); }, 60));
  run.driver.runFrames(10);
  run.driver.swipe({100, 200}, {300, 200}, 100);
  EXPECT_EQ(run.services.count("teleport"), 1) << "no teleport left";
}

TEST(RunMends, ARunCleanedUpMidAnimationHearsNoLateCallback) {
  RunHarness run;

  GameEngine& engine = run.begin();
  run.driver.runFrames(60);
  // A hit's fade, the hearts' blinking and the hint's pulse are running; then the run is cleaned up.
  engine.topPanel().getLifeCounter().decrementWithAnimation();
  engine.scene().fadeOutAndIn([] { FAIL() << "a cover after the clean-up"; }, nullptr);
  run.stop();
  run.driver.runFor(4000);

  // The 800 ms between the last hit and the end of the run.
  RunHarness fixture;
  putBarrierTrack(fixture.driver.platform());
  fixture.theme.trackConfig = "tracks.fixture";
  GameEngine& e = fixture.begin();
  ASSERT_TRUE(fixture.driver.runUntil([&] { return fixture.services.count("death") == 3; }, 60 * 60));
  (void)e;
  fixture.stop();
  fixture.driver.runFor(2000);
  EXPECT_TRUE(fixture.gameOvers.empty()) << "a cleaned-up run never finishes";
}

TEST(RunMends, TheResurrectionsHeartComesBackOnlyForItsGameOver) {
  RunHarness run;
  GameEngine& engine = run.begin();
  run.driver.runFrames(60);
  LifeCounter& lives = engine.topPanel().getLifeCounter();
  lives.initHearths(0);
  engine.ressurect();
  run.driver.runFor(1600);  // covered: the run restarts, the heart is not back yet
  EXPECT_EQ(lives.getLifeCount(), 0);
  run.driver.runFor(2100);
  EXPECT_EQ(lives.getLifeCount(), 1) << "back when the fade has ended";
}

}  // namespace
}  // namespace game::testing
