/*
 * Fixes the exact numbers a seed produces and the limits of each kind of draw. Raw 32-bit outputs
 * feed two mappings, one to whole numbers with both ends included and one to fractions from 0 up
 * to but not including 1. A changed engine or mapping would alter the sequences already tied to a
 * seed, so the golden lists must keep matching.
 */
#include "platform/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/contract_error.hpp"

namespace platform {
namespace {

// Golden draws, worked out with an independent implementation of the generator and of our mapping. They pin
// the sequence a seed gives on every platform and standard library.
struct Golden {
  std::uint32_t seed;
  int a, b;
  std::vector<int> draws;
};

class RandomGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(RandomGolden, SeedGivesTheSameDrawsEverywhere) {
  const Golden& g = GetParam();
  Random random;
  // Seeding after construction shows that seed() replaces the default state completely.
  random.seed(g.seed);
  std::vector<int> got;
  for (std::size_t i = 0; i < g.draws.size(); ++i) got.push_back(random.integer(g.a, g.b));
  EXPECT_EQ(got, g.draws);
}

// The last case covers all 2^32 int values, a width that no longer fits in 32 bits and would wrap
// to 0 there.
INSTANTIATE_TEST_SUITE_P(
    Draws, RandomGolden,
    ::testing::Values(Golden{42, 1, 6, {1, 6, 5, 5, 1, 6, 5, 3, 5, 6, 5, 5}},
                      Golden{20240601, -3, 3, {1, -3, -2, 0, 3, -2, -2, 3, -3, -1}},
                      Golden{7, 1, 100, {16, 93, 22, 87, 84, 48, 88, 80}},
                      // A range of 3·2^30: a quarter of the raw outputs (here the 2nd and 3rd) are drawn again.
                      Golden{42,
                             INT_MIN,
                             1073741823,  // INT_MIN + 3·2^30 − 1
                             {-538846106, -1359637234, 996406378, 423734972, 415968276, -1477388698, -232646535,
                              -1477492270}},
                      Golden{1, INT_MIN, INT_MAX, {-356387803, 2135392491, 946286476, 1857819720}}));

TEST(Random, RawEngineAndUniformFollowTheReference) {
  Random byDefault;
  // Drops 9999 outputs, so that the next one is the 10000th.
  for (int i = 1; i < 10000; ++i) byDefault.next();
  EXPECT_EQ(byDefault.next(), 4123659995u);  // the 10000th output for the default seed

  Random random(7);
  EXPECT_DOUBLE_EQ(random.uniform(), 0.07630828937395717);
  EXPECT_DOUBLE_EQ(random.uniform(), 0.7799187922401146);
  EXPECT_DOUBLE_EQ(random.uniform(), 0.4384092314408935);
}

TEST(Random, OneArgumentFormDrawsFromOneToN) {
  Random a(42), b(42);
  // Both generators must also use up the same number of raw outputs per draw, or they would drift
  // apart within the 50 rounds.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.integer(6), b.integer(1, 6));
}

TEST(Random, ReseedingRepeatsTheSequence) {
  Random random(99);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random.integer(1000));
  random.seed(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random.integer(1000), first[i]);
}

TEST(Random, DrawsStayInRangeAndCoverIt) {
  struct Range {
    int a, b;
  };
  Random random(3);
  // Includes ranges of a single value and ranges that cross zero, where sign handling or an
  // off-by-one would show.
  for (const Range r : {Range{1, 1}, Range{1, 2}, Range{1, 7}, Range{-5, 5}, Range{0, 0}, Range{-1, 1}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.integer(r.a, r.b);
      ASSERT_GE(v, r.a);
      ASSERT_LE(v, r.b);
      seen.insert(v);
    }
    // Each value must turn up at least once: -5 to 5 has 11 of them, and 2000 draws leave ample
    // room. The fixed seed makes the outcome repeatable.
    EXPECT_EQ(static_cast<int>(seen.size()), r.b - r.a + 1) << r.a << ".." << r.b;
  }
  for (int i = 0; i < 2000; ++i) {
    const double u = random.uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(Random, EmptyIntervalsAreContractErrors) {
  Random random;
  // One argument n means 1 to n, so 0 and -3 leave nothing to draw from, just like the reversed
  // pair 5 and 4.
  EXPECT_THROW(random.integer(0), ContractError);
  EXPECT_THROW(random.integer(-3), ContractError);
  EXPECT_THROW(random.integer(5, 4), ContractError);
}

}  // namespace
}  // namespace platform
