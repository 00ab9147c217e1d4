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
#include "platform/image.hpp"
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
          // Rethrown so that the enclosing EXPECT_THROW still sees the exception's type; the inner
          // catch is there just to compare the message.
          throw;
        }
      },
      platform::ContractError);
}

// Keeps a copy of each reported record, so a test can read it after detect has returned.
struct Recorder final : CollisionListener {
  std::vector<CollisionRecord> records;
  void onCollision(const CollisionRecord& r) override { records.push_back(r); }
};

// The engine supplies a dog and a track object as arguments, while the boxes, the type and the
// motion (3, -3) are given by hand. The outcome in each row therefore follows from the table and
// not from where the run happens to stand.
TEST(CollisionDetector, EdgesDoNotCollideAndOnlyPlatformsHaveASide) {
  RunHarness run;
  GameEngine& engine = run.begin();
  Recorder recorder;
  TrackConfig config;
  CollisionDetector detector(&recorder, config);
  auto object = engine.track().getObjectQueue().front();
  run.driver.tick();
  object = engine.track().getObjectQueue().front();
  // The loop below dereferences this value twice, so the test has to stop here if the queue is
  // empty.
  ASSERT_TRUE(object);
  const Rectangle dogBox{0, 0, 10, 10};
  // The dog's box covers 0 to 10 on both axes, so a box starting at 10 overlaps by nothing, while
  // one starting at 5 overlaps by 5 x 5. A side of false means a platform met from above; nullopt
  // on a reported row means that the type has no side at all.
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
    // ASSERT and not EXPECT, because records[0] is read next and must exist.
    ASSERT_EQ(recorder.records.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(recorder.records[0].side, c.side);
    }
  }
}

struct TouchRecorder final : TouchLayerListener {
  std::vector<std::string> reports;
  void onTouchDown(const platform::TouchEvent&) override { reports.push_back("down"); }
  void onTouchUp(const platform::TouchEvent&) override { reports.push_back("up"); }
  void onFlick(const platform::TouchEvent&) override { reports.push_back("flick"); }
};

// Two listeners watch the same touches: the layer's recorder shows what the layer made of them,
// and the counter on the rectangle beneath shows what the layer let through.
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
  // Index 0 puts the rectangle under the layer, so it hears a touch only after the layer has
  // passed it on. Above the layer it would count the touches whatever the layer did.
  driver.platform().stage().insert(0, below);

  driver.touch("began", 100, 100);
  driver.touch("moved", 150, 150);  // exactly 50 in both: no flick
  driver.touch("moved", 151, 100);  // 51 in x
  driver.touch("moved", 300, 300);  // once per touch
  driver.touch("ended", 300, 300);
  EXPECT_EQ(recorder.reports, (std::vector<std::string>{"down", "flick", "up"}));
  // One began, three moves and one ended make five, so the move that became a flick passed through
  // as well.
  EXPECT_EQ(seenBelow, 5) << "every phase reaches the objects below";

  recorder.reports.clear();
  driver.touch("began", 100, 100);
  // The move that follows covers 300 units, far beyond the limit of 50, so just this call can be
  // what keeps the flick away.
  layer.cancelFlickTracking();
  driver.touch("moved", 400, 100);
  driver.touch("cancelled", 400, 100);
  EXPECT_EQ(recorder.reports, (std::vector<std::string>{"down"}))
      << "no flick after cancelling, no up when cancelled";

  recorder.reports.clear();
  driver.touch("moved", 300, 100);  // a move whose start the layer did not see
  EXPECT_TRUE(recorder.reports.empty());
}

// The count of "bark" stands for the number of jumps started: it rises at once with a touch on the
// ground, and on landing with a buffered one.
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
  // The touch stays down throughout the loop, so the rise is not cut short by a release; what ends
  // DOG_JUMPING_UP here is the height reached. The highest feet position is kept because the state
  // changes only after the limit has been passed.
  while (dog.state() == DogState::DOG_JUMPING_UP) {
    run.driver.tick();
    top = std::max(top, dog.boundsRect.y);
  }
  EXPECT_GT(top - ground, 60) << "the boost holds until the feet are more than 60 up";
  EXPECT_EQ(dog.state(), DogState::DOG_JUMP_RELEASED);
  run.driver.touch("ended", 240, 200);
  // A touch in the air jumps again on landing only while it stays down.
  run.driver.touch("began", 240, 200);
  // Down and up while still in the air: the landing awaited next must find no held touch and leave
  // the count at 1.
  run.driver.touch("ended", 240, 200);
  ASSERT_TRUE(run.driver.runUntil([&] { return dog.state() == DogState::DOG_RUNNING; }, 600));
  EXPECT_EQ(run.services.count("bark"), 1) << "released before landing: no second jump";
  // This tap on the ground is the second bark. The touch after it begins in the air and is held,
  // so the landing turns it into the third.
  run.driver.touch("began", 240, 200);
  run.driver.touch("ended", 240, 200);
  run.driver.touch("began", 240, 200);  // in the air again, held
  ASSERT_TRUE(run.driver.runUntil([&] { return run.services.count("bark") == 3; }, 600)) << "buffered jump";
}

// The chunks a relay laid: the queued objects' spans in order, which all come from the relay.
void expectFlatRelay(RunHarness& run, int chunks) {
  // To be called as soon as the run has resumed: later scrolling would use up the ground ahead and
  // queue further chunks, and both checks would fail.
  Track& track = run.engine->track();
  // The track's position falls as the run scrolls, so its negative is the track x now at the fixed
  // origin. Ground reaching from there to the generation end is what the relay laid: 4 chunks give
  // 1320, 2 give 660, within 9 units.
  const double from = -track.position;
  // The restart's own frame may have scrolled one step since the relay.
  EXPECT_NEAR(track.generationEnd() - from, chunks * 330.0, 0.3 * 30) << chunks << " flat chunks";
  std::vector<double> widths;
  auto next = track.getObjectQueue().iterator();
  while (auto o = next()) widths.push_back((*o)->collisionRect.width);
  // The vectors must match in length and in content, so an object left over from before the relay,
  // or a random chunk queued behind it, fails the check too.
  EXPECT_EQ(widths, std::vector<double>(static_cast<std::size_t>(chunks), 330.0)) << "flat chunks only";
}

TEST(TrackLaying, TwoFlatChunksFirstThenFourAfterAHit) {
  RunHarness run;
  // A platform3 is 165 wide against the 330 of the flat chunk's platform6, which lets
  // expectFlatRelay tell random chunks from flat ones by width alone.
  nlohmann::json withBarrier = {placed("platform3", 0, 90), placed("barrier2", 80, 90)};
  putTrack(run.driver.platform(), {placed("platform6", 0, 90)}, {{2, withBarrier}});
  run.theme.trackConfig = "tracks.fixture";
  GameEngine& engine = run.begin();
  run.driver.tick();
  EXPECT_EQ(engine.track().generationEnd(), 660) << "two flat chunks of 330";
  EXPECT_EQ(engine.track().getObjectQueue().size(), 2u);
  // The first touch ends the tutorial start. No further one follows, so nothing carries the dog
  // over a later barrier.
  run.driver.tap(240, 200);
  // No jumps: the first barrier the random chunks bring costs a life.
  ASSERT_TRUE(run.driver.runUntil([&] { return run.services.count("death") == 1; }, 60 * 60));
  // A hit pauses the run for its fade, and the relay happens while it stands. Waiting for the
  // first unpaused frame catches the new track before it has scrolled away.
  ASSERT_TRUE(run.driver.runUntil([&] { return !engine.paused(); }, 3 * 60));
  expectFlatRelay(run, 4);
  EXPECT_EQ(engine.track().trackMode(), TrackMode::RANDOM_GENERATED) << "random chunks again after the relay";
}

// The statistics keep running totals for the whole run, while the inventory and the session
// receive just what has been added since the last hand-over. Calling each update twice shows
// whether that difference is kept.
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
  // A second hand-over of the full totals would give 120 + 200 = 320 here and 60000 + 100000 =
  // 160000 below. The jump height was added once and handed over twice, so it must stay 1.5 and
  // not become 3.
  EXPECT_EQ(Session::totalScore, 200);
  EXPECT_EQ(Session::totalGameplayTime, 100000);
  EXPECT_EQ(Session::totalJumpHeight, 1.5);
  stats.updateGameNetwork();
  // Stops the test before front() is called on an empty list, which would be undefined behaviour.
  ASSERT_FALSE(run.services.network.empty());
  EXPECT_EQ(run.services.network.front(), "checkScore 200.0") << "the network gets the run's distance";
  EXPECT_TRUE(std::filesystem::exists(run.driver.documentsDir() / ".session.dat"));

  IngameStatistics off(run.services, false);
  run.services.network.clear();
  off.updateGameNetwork();
  EXPECT_TRUE(run.services.network.empty()) << "openfeintEnabled false sends nothing";
}

TEST(Resurrection, PathsThroughTheDialogs) {
  // Each row scripts a single answer. Where two dialogs are listed, that answer closes the first,
  // and the game over that follows stays open. The price is 500, so 500 stars leave 0, and 499
  // fall one short and are kept whole.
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
    // A new harness for each row, since the dialogs opened and the stars left by one row would
    // otherwise count towards the next.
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
    // The score and price given to the handler must come through unchanged to the game over. The
    // paid path opens no such dialog, so it has nothing to compare.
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
  // The panel cuts the fraction off and does not round: 12.9 shows as 12, not 13.
  EXPECT_EQ(panel.getScorePanel().text().text(), "12");
  TeleportCounter& t = panel.getTeleportCounter();
  t.setTeleports(0);
  EXPECT_EQ(t.text().textColor(), (platform::Color{196 / 255.0f, 61 / 255.0f, 20 / 255.0f, 1}));
  // Taking a teleport from an empty counter must leave it at 0 and not turn it negative.
  t.decrement();
  EXPECT_EQ(t.getTeleports(), 0);
  t.setTeleports(1);
  EXPECT_EQ(t.text().textColor(), (platform::Color{124 / 255.0f, 166 / 255.0f, 214 / 255.0f, 1}));
  // The counter writes through to the inventory: the 1 set on the widget is read back from the
  // services.
  EXPECT_EQ(run.services.inventory.getConsumableCount("teleports"), 1);

  LifeCounter& lives = panel.getLifeCounter();
  lives.decrementWithAnimation();
  EXPECT_EQ(lives.getLifeCount(), 2) << "the count goes down at once";
  EXPECT_EQ(lives.heartCount(), 3) << "the heart goes after its blinking";
  // Three blinks of 150 ms hidden and 150 ms shown make 900 ms, after which the heart leaves the
  // row. Until then the count and the hearts drawn differ by one.
  run.driver.runFor(900);
  EXPECT_EQ(lives.heartCount(), 2);
  lives.incrementWithAnimation();
  EXPECT_EQ(lives.heartCount(), 3);
  // The count stands at 3 again, so the last two of the five calls meet a counter already at zero.
  for (int i = 0; i < 5; ++i) lives.decrementWithAnimation();
  EXPECT_EQ(lives.getLifeCount(), 0) << "never below zero";
}

TEST(DogControls, AHitsResetPutsTheFeetAtTheStartHeightNotWhereTheRunBegan) {
  RunHarness run;
  putBarrierTrack(run.driver.platform());
  run.theme.trackConfig = "tracks.fixture";
  GameEngine& engine = run.begin();
  // The run begins at 156 and a reset puts the feet at 200. Because the two differ, a reset that
  // returned the dog to its first position would show below.
  EXPECT_EQ(engine.dog().boundsRect.y, 156) << "the record's boxes turned over";
  ASSERT_TRUE(run.driver.runUntil([&] { return run.services.count("death") == 1; }, 60 * 20));
  ASSERT_TRUE(run.driver.runUntil([&] { return !engine.paused(); }, 3 * 60));
  // The restart's frame may have let it sink by one step's fall.
  EXPECT_NEAR(engine.dog().boundsRect.y, 200, 0.1);
  // The collision box must have moved along with the bounds: a reset that set just one of the two
  // would change the 21 between them.
  EXPECT_NEAR(engine.dog().collisionRect.y - engine.dog().boundsRect.y, 21, 1e-9);
}

// Finds an image on the stage by a piece of its path and returns the first match, or null when
// there is none, so callers check the result before using it.
std::shared_ptr<platform::Image> imageLike(const testsupport::HeadlessDriver& driver, const std::string& part) {
  const auto all = driver.findAll([&](const platform::DisplayObject& o) {
    const auto* image = dynamic_cast<const platform::Image*>(&o);
    return image != nullptr && image->path().find(part) != std::string::npos;
  });
  // The static cast is valid because the predicate has already let through nothing but objects
  // whose dynamic cast to Image succeeded.
  return all.empty() ? nullptr : std::static_pointer_cast<platform::Image>(all.front());
}

TEST(RunPictures, TheHintPulsesAtTheTopCentreAndFadesOutAfterItsCycleOnceTouched) {
  RunHarness run;
  run.begin();
  // Held by shared pointer, so its alpha and parent can still be read after the scene has taken it
  // off the stage.
  const auto hint = imageLike(run.driver, "TouchToJump");
  ASSERT_NE(hint, nullptr);
  const auto centre = testsupport::HeadlessDriver::centreOf(*hint);
  EXPECT_NEAR(centre.x, 240, 0.5);
  EXPECT_NEAR(centre.y, 320 * 0.28, 0.5);
  // One cycle: down to 0.2 in 350 ms, back to 1 in 350 ms.
  double lowest = 1;
  std::int64_t lowestAt = 0;
  // 42 frames at 60 Hz are 700 ms, one full cycle; the lowest point is due halfway, after 350 ms
  // or 21 frames.
  for (int f = 1; f <= 42; ++f) {
    run.driver.tick();
    if (hint->alpha() < lowest) {
      lowest = hint->alpha();
      lowestAt = run.driver.clock().frame();
    }
  }
  EXPECT_NEAR(lowest, 0.2, 1e-6);
  EXPECT_NEAR(static_cast<double>(lowestAt), 21, 1);
  EXPECT_NEAR(hint->alpha(), 1, 1e-6) << "back at full at 700 ms";
  // Touched during the next fade down: that fade and the way back up still run, then 380 ms to nothing.
  run.driver.runFrames(8);
  run.driver.tap(240, 200);
  // The tap came at frame 50, inside the second fade down, which runs from frame 42 to 63. The way
  // back up ends at 84, and until then the hint must still be shown.
  ASSERT_TRUE(run.driver.runUntil([&] { return run.driver.clock().frame() >= 84; }));
  EXPECT_NEAR(hint->alpha(), 1, 1e-6);
  EXPECT_TRUE(run.engine->scene().hintShown());
  ASSERT_TRUE(run.driver.runUntil([&] { return !run.engine->scene().hintShown(); }, 60));
  // 380 ms are 22.8 frames, so the hint is due to vanish near frame 107.
  EXPECT_NEAR(static_cast<double>(run.driver.clock().frame()), 84 + 380 / (1000.0 / 60), 2);
  EXPECT_EQ(hint->parent(), nullptr);
}

TEST(RunPictures, TheNearRowMovesAtElevenHundredthsOfTheTracksScroll) {
  RunHarness run;
  run.begin();
  // Takes the file name without folders: "a/b/row.png" gives "row.png", and the next line cuts it
  // to "row". Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole string is
  // kept.
  std::string stem = run.theme.foreground.substr(run.theme.foreground.rfind('/') + 1);
  stem = stem.substr(0, stem.find('.'));
  const auto first = imageLike(run.driver, stem);
  ASSERT_NE(first, nullptr);
  const double x0 = first->x(), position0 = run.engine->track().position;
  run.driver.runFrames(30);
  const double scrolled = run.engine->track().position - position0;
  // Makes sure the track has really scrolled, as two values near zero would agree at any ratio. A
  // scroll of -100 must move the row by -11.
  ASSERT_LT(scrolled, -50);
  EXPECT_NEAR(first->x() - x0, 0.11 * scrolled, 1e-6);
}

// The heart's shown and hidden stretches, in frames, from now until it leaves the row or `frames` have run.
std::vector<int> blinkRuns(RunHarness& run, const std::shared_ptr<platform::DisplayObject>& heart, int frames) {
  // The result alternates between shown and hidden lengths and starts with shown, so odd indexes
  // are hidden stretches. A heart shown for 2 frames and then hidden for 9 gives 2, 9 and so on.
  // The first entry is 0 if the heart is already hidden after the first tick.
  std::vector<int> runs;
  bool shown = true;
  int length = 0;
  for (int f = 0; f < frames && heart->parent() != nullptr; ++f) {
    run.driver.tick();
    if (heart->isVisible() == shown) {
      ++length;
      continue;
    }
    runs.push_back(length);
    shown = heart->isVisible();
    // The frame that revealed the change already belongs to the new stretch, so counting starts at
    // 1.
    length = 1;
  }
  // The last stretch has no change to end it and is added here, even when the frame limit cut it
  // short.
  runs.push_back(length);
  return runs;
}

TEST(TopPanelWidgets, ALostHeartBlinksThreeTimesBeforeItGoesAndAGainedOneTwice) {
  RunHarness run;
  GameEngine& engine = run.begin();
  LifeCounter& lives = engine.topPanel().getLifeCounter();
  // A reference to the row's own list, so the later size checks see hearts leave and arrive.
  const auto& hearts = lives.group()->children();
  ASSERT_EQ(hearts.size(), 3u);
  // A copy of the shared pointer: it keeps the heart alive, and its parent readable, once the row
  // has dropped it.
  const auto last = hearts.back();
  lives.decrementWithAnimation();
  // Shown until the first timer, then 150 ms hidden and 150 ms shown, three times; then it is gone.
  const std::vector<int> lost = blinkRuns(run, last, 120);
  EXPECT_EQ(last->parent(), nullptr);
  // One stretch before the first timer plus a hidden and a shown one for each of three blinks
  // makes 7. A stretch of 150 ms is 9 frames.
  ASSERT_EQ(lost.size(), 7u) << "three blinks";
  for (std::size_t i = 1; i < lost.size(); ++i) EXPECT_NEAR(lost[i], 9, 1) << "stretch " << i;
  EXPECT_EQ(hearts.size(), 2u);

  lives.incrementWithAnimation();
  ASSERT_EQ(hearts.size(), 3u);
  const auto gained = hearts.back();
  const std::vector<int> blinks = blinkRuns(run, gained, 60);
  EXPECT_TRUE(gained->isVisible());
  // 150 ms hidden, 100 ms shown, twice, then shown for good.
  ASSERT_EQ(blinks.size(), 5u) << "two blinks";
  // blinks[0] is the wait for the first timer and blinks[4] just what remains of the 60 frames, so
  // the three between them are measured: 9, 6 and 9 frames for 150, 100 and 150 ms.
  EXPECT_NEAR(blinks[1], 9, 1);
  EXPECT_NEAR(blinks[2], 6, 1);
  EXPECT_NEAR(blinks[3], 9, 1);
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
  // The answer runs the dialog's close handler directly, so the run must be going again without a
  // frame in between.
  run.services.dialogs[0].answer("close");
  EXPECT_FALSE(engine.paused());
}

TEST(Teleport, FlashesAndRelaysTwoFlatChunksWhileStockLasts) {
  RunHarness run;
  putPlainTrack(run);
  // One teleport in stock: the swipe that ends the tutorial must leave it, the second uses it up
  // and the third finds none.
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
  expectFlatRelay(run, 2);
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
  // The cover callback fails the test if it is ever called. The fade is started and the run
  // stopped with no frame between them, so a call could come only from an animation that outlived
  // the clean-up.
  engine.scene().fadeOutAndIn([] { FAIL() << "a cover after the clean-up"; }, nullptr);
  run.stop();
  run.driver.runFor(4000);

  // The 800 ms between the last hit and the end of the run.
  RunHarness fixture;
  putBarrierTrack(fixture.driver.platform());
  fixture.theme.trackConfig = "tracks.fixture";
  GameEngine& e = fixture.begin();
  // The third death takes the last of the three hearts; the run is stopped before the game over
  // that would follow 800 ms later.
  ASSERT_TRUE(fixture.driver.runUntil([&] { return fixture.services.count("death") == 3; }, 60 * 60));
  (void)e;
  fixture.stop();
  // Two seconds outlast those 800 ms, so a timer still alive would have filled gameOvers by now.
  fixture.driver.runFor(2000);
  EXPECT_TRUE(fixture.gameOvers.empty()) << "a cleaned-up run never finishes";
}

TEST(RunMends, TheResurrectionsHeartComesBackOnlyForItsGameOver) {
  RunHarness run;
  GameEngine& engine = run.begin();
  run.driver.runFrames(60);
  LifeCounter& lives = engine.topPanel().getLifeCounter();
  // Empties the row first, so that the heart given back is the only one that can be counted.
  lives.initHearths(0);
  engine.ressurect();
  run.driver.runFor(1600);  // covered: the run restarts, the heart is not back yet
  EXPECT_EQ(lives.getLifeCount(), 0);
  // 3700 ms in all since the resurrection began. The first check falls under the cover and this
  // one after the fade, so a heart returned at the restart would fail the earlier check.
  run.driver.runFor(2100);
  EXPECT_EQ(lives.getLifeCount(), 1) << "back when the fade has ended";
}

}  // namespace
}  // namespace game::testing
