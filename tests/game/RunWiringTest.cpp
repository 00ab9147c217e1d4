// The run's wiring on the virtual clock, each through the real engine: stars credited at every pause, the play
// clock standing still through fades, the game-time step, the flat chunks laid after a hit and a teleport, the
// distance signs and their safe zones, the custom mode, and what the first touch writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "RunHarness.hpp"
#include "core/Session.hpp"
#include "core/SessionLine.hpp"
#include "game/DistanceMark.hpp"
#include "game/IngameStatistics.hpp"
#include "game/RunRules.hpp"
#include "game/Scene.hpp"
#include "platform/clock.hpp"

namespace game::testing {
namespace {

constexpr double kFrame = 1000.0 / 60;
// A minute of frames.
constexpr std::int64_t kMinute = 3600;

// The game time a frame of `frames` frame periods advances, read off the track's scroll.
double stepOf(RunHarness& run, int frames) {
  const double before = run.engine->track().position;
  run.driver.clock().advanceFrames(frames - 1);
  run.driver.tick();
  return (before - run.engine->track().position) / run.dog.velocityX;
}

// The text written on a sign's shown look.
std::string labelOf(const platform::Group& group) {
  for (const auto& child : group.children()) {
    if (!child->isVisible()) continue;
    if (const auto* text = dynamic_cast<const platform::Text*>(child.get())) return text->text();
    if (const auto* g = child->asGroup()) {
      if (auto found = labelOf(*g); !found.empty()) return found;
    }
  }
  return "";
}

SessionRecord storedSession(const RunHarness& run) {
  return decodeSessionFile(run.driver.readDocument(std::string(Session::kSessionFileName)), {}).record;
}

TEST(RunWiring, EveryPauseCreditsTheStarsCollectedSinceThePreviousOneOnce) {
  RunHarness run;
  nlohmann::json flat = {placed("platform6", 0, 90)};
  for (double x : {60, 140, 220, 300}) flat.push_back(placed("star", x, 120));
  putTrack(run.driver.platform(), flat, {{2, flat}});
  run.theme.trackConfig = "tracks.fixture";
  run.services.inventory.setStars(10);
  GameEngine& engine = run.begin();
  ASSERT_TRUE(run.driver.runUntil([&] { return engine.statistics().stars() >= 2; }, 60 * 20));
  const int first = engine.statistics().stars();
  engine.pause();
  EXPECT_EQ(run.services.inventory.getStars(), 10 + first);
  engine.pause();
  EXPECT_EQ(run.services.inventory.getStars(), 10 + first) << "a second pause credits nothing more";

  engine.start();
  ASSERT_TRUE(run.driver.runUntil([&] { return engine.statistics().stars() >= first + 2; }, 60 * 20));
  EXPECT_EQ(run.services.inventory.getStars(), 10 + first) << "collecting alone credits nothing";
  const int second = engine.statistics().stars();
  engine.pause();
  EXPECT_EQ(run.services.inventory.getStars(), 10 + second);
  EXPECT_EQ(run.driver.readDocument(std::string(kPetShopStateFileName)), "")
      << "a pause credits in memory and writes no file";
}

TEST(RunWiring, ThePlayClockStandsStillThroughEveryFadeAndTheTotalsHoldOnlyPlay) {
  RunHarness run;
  putBarrierTrack(run.driver.platform());
  run.theme.trackConfig = "tracks.fixture";
  GameEngine& engine = run.begin();
  run.driver.tap(240, 200);  // ends the tutorial start: the play clock runs from here
  ASSERT_FALSE(engine.inTutorial());
  int played = 0, fadeFrames = 0;
  while (run.gameOvers.empty() && run.driver.clock().frame() < kMinute) {
    const bool pausedBefore = engine.paused();
    const double before = engine.playClock().getCleanTime();
    run.driver.tick();
    if (pausedBefore && engine.paused()) {
      ++fadeFrames;
      ASSERT_EQ(engine.playClock().getCleanTime(), before) << "the play clock ran while the run stood";
    } else if (!pausedBefore) {
      ++played;
    }
  }
  ASSERT_EQ(run.gameOvers.size(), 1u);
  EXPECT_GT(fadeFrames, 2 * 90) << "two hits' fades and the last fall";
  EXPECT_EQ(Session::totalGameplayTime, engine.playClock().getCleanTime());
  EXPECT_NEAR(Session::totalGameplayTime, played * kFrame, 3 * kFrame) << "the total holds only the frames played";
}

TEST(RunWiring, TheGameTimeStepIsTheFramesShareOfTheDelayPlusTheRootOfThePlayTime) {
  RunHarness run("medieval", 0, {{"game", {{"fps", 30}}}});
  putPlainTrack(run);
  // Numbers of their own, so that the two terms cannot stand in for each other.
  run.dog.initialTimeDelay = 10;
  run.dog.timeDelayMultiplier = 0.01;
  GameEngine& engine = run.begin();
  run.driver.tick();
  // The tutorial start: no play time, the real-time term alone, on the engine's own 60 Hz period.
  EXPECT_NEAR(stepOf(run, 1), 10, 1e-9);
  EXPECT_NEAR(stepOf(run, 2), 20, 1e-9);
  EXPECT_EQ(engine.playClock().getCleanTime(), 0);

  run.driver.tap(240, 200);
  run.driver.runFrames(600);
  for (int frames : {1, 2, 1, 2}) {
    const double step = stepOf(run, frames);
    const double played = engine.playClock().getCleanTime();
    ASSERT_GT(played, 9000);
    EXPECT_NEAR(step, frames * 10 + std::sqrt(played * 0.01), 1e-6)
        << "a frame of " << frames << " periods after " << played << " ms of play";
  }
}

TEST(DistanceSigns, EachStandsWhereItsDistanceIsReachedAndLightsThereOnFlatGround) {
  RunHarness run;
  putPlainTrack(run);
  GameEngine& engine = run.begin();
  run.driver.runFrames(30);
  run.driver.tap(240, 200);
  const SignZones zones = SignZones::fromMetres(50, 0.5, 2, 0.006);
  int rung = 0, shortSeen = 0;
  while (rung < 2 && run.driver.clock().frame() < 2 * kMinute) {
    const DistanceMark* markBefore = engine.scene().distanceMark();
    const bool litBefore = markBefore != nullptr && markBefore->active();
    run.driver.tick();
    Track& track = engine.track();
    // Every random (short) chunk's span, in measured units, keeps off every sign's safe zone.
    const double measuringStart = track.position + track.getMeasuredDistance() / 0.006;
    auto next = track.getObjectQueue().iterator();
    while (auto o = next()) {
      const auto& r = (*o)->collisionRect;
      if (r.width != 165) continue;
      ++shortSeen;
      ASSERT_FALSE(safeZoneIntervalIntersection(r.x + measuringStart, r.x + r.width + measuringStart, zones))
          << "a random chunk at " << (r.x + measuringStart) * 0.006 << " m";
    }
    if (run.services.count("checkpoint") == rung) continue;
    ++rung;
    const DistanceMark* mark = engine.scene().distanceMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(litBefore) << "lit before its distance";
    EXPECT_TRUE(mark->active()) << "the passed look at " << rung * 50 << " m";
    EXPECT_EQ(labelOf(*mark->group()), std::to_string(rung * 50));
    // The fixed point the distance is measured at is the world layer's origin, 50 right of the content's left
    // edge; the sign has just reached it.
    const double x = mark->group()->localToContent({0, 0}).x;
    EXPECT_LE(x, 50 + 1e-6) << rung * 50 << " m";
    EXPECT_GT(x, 50 - 0.3 * 20) << rung * 50 << " m";
  }
  EXPECT_EQ(rung, 2);
  EXPECT_GT(shortSeen, 100) << "random chunks were laid between the signs";
}

TEST(CustomMode, LaysTheCustomChunksInTurnWithoutTutorialDistanceOrSpeedUp) {
  RunHarness run("medieval", 0, {{"generateRandomTrack", false}, {"customTrack", {3, 5}}});
  putTrack(run.driver.platform(), {placed("platform1", 0, 90)},
           {{5, {placed("platform6", 0, 90)}}, {3, {placed("platform3", 0, 90)}}});
  run.theme.trackConfig = "tracks.fixture";
  GameEngine& engine = run.begin();
  EXPECT_FALSE(engine.inTutorial());
  EXPECT_FALSE(engine.scene().hintShown());
  EXPECT_EQ(engine.track().trackMode(), TrackMode::CUSTOM);
  std::map<double, double> laid;  // x → width of every object queued at some frame
  for (int f = 0; f < 600; ++f) {
    EXPECT_NEAR(stepOf(run, 1), 12, 1e-9) << "no play time, no speed-up";
    auto next = engine.track().getObjectQueue().iterator();
    while (auto o = next()) laid[(*o)->collisionRect.x] = (*o)->collisionRect.width;
  }
  // From x 0, end to end: 3 (165), 5 (330), 3, 5, ...
  ASSERT_GE(laid.size(), 6u);
  double x = 0;
  int i = 0;
  for (const auto& [at, width] : laid) {
    EXPECT_EQ(at, x) << "chunk " << i + 1;
    EXPECT_EQ(width, i % 2 == 0 ? 165 : 330) << "chunk " << i + 1;
    x = at + width;
    ++i;
  }
  EXPECT_EQ(engine.track().getMeasuredDistance(), 0);
  EXPECT_EQ(run.scoreText(), "0");
  EXPECT_EQ(engine.scene().distanceMark(), nullptr);
}

TEST(Tutorial, TheFirstTouchWritesTheCompletedTutorialIntoTheSessionRecord) {
  RunHarness run;
  run.begin();
  run.driver.runFrames(30);
  EXPECT_FALSE(storedSession(run).tutorialComplete);
  run.driver.touch("began", 240, 200);
  EXPECT_TRUE(storedSession(run).tutorialComplete) << "written by the touch itself";
  run.driver.touch("ended", 240, 200);
}

}  // namespace
}  // namespace game::testing
