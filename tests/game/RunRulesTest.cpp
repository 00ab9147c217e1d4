// The pure rules of a run as tables: contact side, chunk choice, safe zones, signs, score and price.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/RunRules.hpp"

namespace game {
namespace {

// The rows fit this reading: a rising box is from the side, and otherwise mvX / mvY must be below
// -ow / oh. Sinking at 3.6, -3 with an overlap of 3.6 x 2 gives -1.2, not below -1.8, so it is the
// top. At 3.6, -1 with 2 x 30 it is -3.6 against -0.07, so it is the side. A comparison with NaN
// is false, which gives standing still no side.
TEST(PlatformContactSide, FollowsTheQuotientRuleWithItsInfiniteAndNaNCases) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double mvX, mvY, ow, oh;
    bool side;
    const char* why;
  } cases[] = {
      {3.6, 2.0, 1, 30, true, "a rising box always meets the side"},
      {0, 0.001, 20, 1, true, "rising by a hair"},
      {3.6, -3.0, 3.6, 2, false, "sinking into the top, moving right"},
      {3.6, -1.0, 2, 30, true, "entering the left face deep below the top"},
      {3.6, 0, 5, 5, false, "level and moving right: +inf is not below the bound"},
      {0, 0, 5, 5, false, "no motion: 0/0 is NaN, no side"},
      {-3.6, 0, 5, 5, true, "level and moving left: -inf is below the bound"},
      {0, -3, 5, 5, false, "straight down"},
      {3, -3, 3, 3, false, "equal ratios are not from the side"},
      {inf, -1, 5, 5, true, "an infinite sideways move"},
  };
  for (const auto& c : cases) EXPECT_EQ(platformContactFromSide(c.mvX, c.mvY, c.ow, c.oh), c.side) << c.why;
}

TrackConfig chooserConfig() {
  TrackConfig c;
  c.objects["p"] = TrackObjectDef{true, {0, 55, 300}, {}, "", 1};
  auto chunk = [](int id, double difficulty, double start) {
    return TrackChunkDef{id, difficulty, start, 90, {{"p", 0, start}}};
  };
  // Chunk 5, with difficulty 15, deliberately follows chunk 4 with 20. The list order matters to
  // the choice, and a list sorted by difficulty could not show it.
  c.tracks = {chunk(1, 0, 90), chunk(2, 0, 0), chunk(3, 10, 135), chunk(4, 20, 45), chunk(5, 15, 90)};
  return c;
}

// Keeps the order of the candidates, so comparing the ids also checks that they come out in list
// order.
std::vector<int> ids(const std::vector<const TrackChunkDef*>& chunks) {
  std::vector<int> out;
  for (const auto* c : chunks) out.push_back(c->id);
  return out;
}

TEST(ChunkChoice, DifficultyBoundaryLevelRuleAndListOrder) {
  const TrackConfig c = chooserConfig();
  const struct {
    double endLevel, metres;
    std::vector<int> expected;
  } cases[] = {
      {90, 0, {1, 2}},             // only difficulty 0 at 0 m
      {90, 9.999, {1, 2}},         // just below the next difficulty
      {90, 10, {1, 2, 3}},         // a chunk whose difficulty equals the distance may be drawn
      {90, 19.9, {1, 2, 3}},       // chunk 5 (15) stands after the harder 20 and stays out of reach
      {90, 20, {1, 2, 3, 4, 5}},   // reached with the harder one
      {0, 20, {2, 4}},             // from LVL1: a rise of 45 qualifies, 90 never
      {45, 20, {1, 2, 4, 5}},      // from LVL2: up to LVL3
      {135, 20, {1, 2, 3, 4, 5}},  // any step down
      {40, 20, {1, 2, 4, 5}},      // a rise of 50 exactly qualifies
      {39.9, 20, {2, 4}},          // a rise just over 50 does not
  };
  for (const auto& k : cases) {
    // The last argument, 50, is the largest rise allowed from the previous end level to a chunk's
    // start. From 40, chunk 1 at 90 rises exactly 50 and stays, while chunk 3 at 135 rises 95 and
    // drops out.
    EXPECT_EQ(ids(chunkCandidates(c, k.endLevel, k.metres, 50)), k.expected) << k.endLevel << " @ " << k.metres;
  }
}

TEST(ChunkWidth, CountsGroundOnlyAndSkipsUnknownNames) {
  TrackConfig c;
  c.objects["p1"] = TrackObjectDef{true, {0, 55, 300}, {}, "", 1};
  // A definition built from another: three times p1, so 3 x 55 = 165 wide.
  c.objects["p3"] = TrackObjectDef{false, {}, {}, "p1", 3};
  c.objects["g"] = TrackObjectDef{true, {2, 165, 300}, {}, "", 1};
  c.objects["b"] = TrackObjectDef{true, {1, 36, 40}, {}, "", 1};
  c.objects["s"] = TrackObjectDef{true, {3, 30, 30}, {}, "", 1};
  c.objects["bad"] = TrackObjectDef{false, {}, {}, "nothing", 2};
  const TrackChunkDef chunk{7,
                            0,
                            90,
                            90,
                            {{"p3", 0, 90},
                             {"g", 165, 0},
                             {"b", 200, 90},
                             {"missing", 300, 0},
                             {"p1", 330, 90},
                             {"s", 600, 90},
                             {"b", 700, 90},
                             {"bad", 800, 0}}};
  // p3, g and p1 count: 165 + 165 + 55 = 385. The types 1 and 3 add nothing, nor does a name
  // without a definition or one whose base is undefined. The width is a sum, so the objects placed
  // at 600 to 800 do not stretch it.
  EXPECT_EQ(chunkWidth(chunk, c), 165 + 165 + 55);
}

TEST(SafeZones, StretchesAgainstTheZonesAroundEverySign) {
  // Metres are divided by 0.006 to get track units: 50 m become 8333.33, 0.5 m 83.33 and 2 m
  // 333.33.
  const SignZones z = SignZones::fromMetres(50, 0.5, 2, 0.006);
  const double I = z.interval, F = z.front, B = z.back;
  EXPECT_NEAR(I, 8333.333, 1e-3);
  EXPECT_NEAR(F, 83.333, 1e-3);
  EXPECT_NEAR(B, 333.333, 1e-3);
  // A zone runs from F before a sign to B after it, and its two ends differ: a stretch starting
  // exactly at B is clear, while one ending exactly at I - F already meets the next zone.
  const struct {
    double start, end;
    bool meets;
    const char* why;
  } cases[] = {
      {400, 700, false, "between the zones"},
      {300, 630, true, "starts in the back zone of the sign at 0"},
      {B, I - F - 1, false, "ends just short of the next front zone"},
      {B + 1, I - F, true, "ends at the next front zone"},
      {I - F, I - F + 10, true, "starts at the front zone"},
      {I - 1, I + 10, true, "starts inside the front zone"},
      {I - F - 100, I + B + 10, true, "passes the sign at I"},
      {I + B, 2 * I - F - 1, false, "wholly between the zones of I and 2I"},
      {-100, 200, true, "a negative start lies in the front zone of the sign at 0"},
      {-8000, -7800, false, "a negative start between zones"},
      {-I - 10, -I + 5, true, "around the sign at -I"},
  };
  for (const auto& c : cases) EXPECT_EQ(safeZoneIntervalIntersection(c.start, c.end, z), c.meets) << c.why;
}

TEST(SafeZones, TheRemainderIsFlooredForNegativeStarts) {
  const struct {
    double value, expected;
  } cases[] = {{-100, 900}, {-1000, 0}, {-1e-12, 1000 - 1e-12}, {0, 0}, {2500, 500}, {-2500, 500}};
  for (const auto& c : cases) {
    const double r = flooredRemainder(c.value, 1000);
    // The bounds are checked apart from the value because the tolerance of 1e-9 would accept
    // -1e-12 for 0, or a full 1000 for the value just below it.
    EXPECT_GE(r, 0) << c.value;
    EXPECT_LT(r, 1000) << c.value;
    EXPECT_NEAR(r, c.expected, 1e-9) << c.value;
  }
}

TEST(DistanceSigns, TheChunkThatReachesAMultipleCarriesItsSign) {
  const double I = 50 / 0.006;
  const struct {
    double start, width;
    std::optional<long long> k;
  } cases[] = {
      {0, 330, std::nullopt},          // the tutorial's flat chunks
      {-300, 330, std::nullopt},       // a start below 0 never gets a sign
      {I - 330, 330, 1},               // ends exactly on the multiple: carries it
      {I, 330, std::nullopt},          // starts there: does not
      {I - 100, 330, 1},               // crosses it
      {2 * I - 1, 330, 2},             // the next
      {3 * I + 1, 330, std::nullopt},  // wholly inside an interval
  };
  for (const auto& c : cases) EXPECT_EQ(distanceSignIndex(c.start, c.width, I), c.k) << c.start;
}

TEST(ScoreAndPrice, RoundToATenthAndGrowWithTheCubeOfTheCount) {
  const struct {
    double distance, score;
  } scores[] = {{0, 0}, {12.34, 12.3}, {12.25, 12.3}, {99.96, 100}, {0.04, 0}};
  // Halves go up: 12.25 is exact in binary, and its 122.5 tenths become 123.
  for (const auto& s : scores) EXPECT_NEAR(runScore(s.distance), s.score, 1e-9) << s.distance;
  // The four prices fit 400 + 100 times the cube of the count: 400 + 100 x 8 = 1200 for the
  // second, 400 + 100 x 27 = 3100 for the third.
  EXPECT_EQ(resurrectionPrice(1), 500);
  EXPECT_EQ(resurrectionPrice(2), 1200);
  EXPECT_EQ(resurrectionPrice(3), 3100);
  EXPECT_EQ(resurrectionPrice(10), 100400);
}

}  // namespace
}  // namespace game
