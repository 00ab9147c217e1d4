/*
 * Covers the achievement and leaderboard rules of GameNetworkController on a recording network.
 * Checks made during a run (the "Locally" ones) put achievements on the banner's queue, remember
 * them in the session and send nothing. Checks made at game over send unlocks and announce
 * nothing. The upload methods turn results into whole scores plus a display text, and
 * describeDashboard() turns stored records back into text in the language in use. Controller,
 * session and resources are static, so the fixture rebuilds them for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "game/AchievementPanel.hpp"
#include "localization/ResourceManager.hpp"
#include "net/GameNetworkController.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

class Achievements : public ::testing::Test {
 protected:
  void SetUp() override {
    AppController::reset();
    AppController::setDebug(false);
    // Comes before initSession(), so that the link between announced set and session is in place
    // when the session is read; the restart test keeps the same order.
    GameNetworkController::keepAnnouncedSetInSession();
    Session::initSession();
    AppController::resourceManager = std::make_shared<ResourceManager>();
    AppController::resourceManager->setLanguageDirectory("en");
    // The definitions come from the language folder, so the resource manager and its directory
    // have to be set first.
    GameNetworkController::reloadAchievementsDef();
    panel = AchievementPanel::create();
    // Without a banner the local checks do nothing, so the announcement tests depend on this line.
    GameNetworkController::setAchievementPanel(panel);
  }
  void TearDown() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }

  // Turns a settings key into the identifier the network and the panel's queue use, so no
  // identifier is written out in the tests.
  static std::string id(const char* key) { return setup().gameNetworkId(key); }
  [[nodiscard]] std::vector<std::string> unlocked() const { return network().unlockedAchievements(); }
  [[nodiscard]] platform::RecordingGameNetwork& network() const { return *driver.gameNetwork(); }

  // Mutable because the const helpers above hand out the network through it.
  mutable testsupport::HeadlessDriver driver;
  std::shared_ptr<AchievementPanel> panel;
};

TEST_F(Achievements, ARunAnnouncesEachRungReachedOnceAndWritesTheSession) {
  // About 600 calls imitate the frames of a run. From 25 on, the first rung is reached in call
  // after call, yet it may enter the queue once.
  for (double metres = 0; metres <= 60; metres += 0.1) GameNetworkController::checkScoreLocally(metres);
  EXPECT_EQ(panel->queue(),
            (std::vector<std::string>{id("achievement_distance_25"), id("achievement_distance_50")}));
  const auto announced = GameNetworkController::getUnlockedAchievementsAsArray();
  EXPECT_EQ(announced.size(), 2U);
  // The session file carries the set (field 6) to the next start-up.
  GameNetworkController::reset();
  // The reset has cleared the controller, so the link to the session is made again before the
  // session is reloaded.
  GameNetworkController::keepAnnouncedSetInSession();
  Session::reset();
  Session::initSession();
  // Both controller and session were emptied, so the set can only have come back from storage.
  EXPECT_EQ(GameNetworkController::getUnlockedAchievementsAsArray(), announced);
  EXPECT_TRUE(network().calls().empty());  // announcing never sends
}

TEST_F(Achievements, OnlyTheHighestRungReachedIsLookedAt) {
  // Marks 50 as announced while 25 is not. 24.9 reaches no rung, and 60 looks at rung 50 alone and
  // finds it done, so the skipped 25 is not made up for.
  GameNetworkController::initUnlockedAchievements({id("achievement_distance_50")});
  GameNetworkController::checkScoreLocally(24.9);
  GameNetworkController::checkScoreLocally(60);
  EXPECT_TRUE(panel->queue().empty());
  // The limit is inclusive: 3.49 fails, 3.5 counts.
  EXPECT_FALSE(GameNetworkController::checkJumpLengthLocally(3.49));
  EXPECT_TRUE(GameNetworkController::checkJumpLengthLocally(3.5));
  EXPECT_TRUE(GameNetworkController::checkJumpLengthLocally(4));  // still true, announced once
  EXPECT_EQ(panel->queue(), std::vector<std::string>{id("achievement_long_jump")});
}

TEST_F(Achievements, WithoutABannerNothingIsAnnouncedOrRemembered) {
  GameNetworkController::setAchievementPanel(nullptr);
  EXPECT_FALSE(panel->isVisible());
  // 30 is past the 25 rung, so with a banner it would have been announced. Leaving it out of the
  // set matters, since a remembered achievement is not announced again.
  GameNetworkController::checkScoreLocally(30);
  EXPECT_TRUE(GameNetworkController::getUnlockedAchievementsAsArray().empty());
}

TEST_F(Achievements, GameOverChecksUnlockEveryRungReachedInOrderEveryTime) {
  // The second pass expects the same list: the controller keeps no note of what it has sent and
  // repeats the unlocks at each game over.
  for (int gameOver = 0; gameOver < 2; ++gameOver) {
    network().clear();
    GameNetworkController::checkScore(130);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{id("achievement_distance_25"), id("achievement_distance_50"),
                                                    id("achievement_distance_75"), id("achievement_distance_100"),
                                                    id("achievement_distance_125")}));
  }
  struct Case {
    double totalMs;
    std::vector<std::string> rungs;
  };
  // The times straddle the limits: 15 min is 900,000 ms, so 899,999 reaches nothing. 1 h is
  // 3,600,000 ms, so 3,599,999 still stops at the first rung. 1e9 ms, about 278 h, lies beyond all
  // five.
  for (const Case& c :
       {Case{899999, {}}, Case{3599999, {"achievement_play_time_15_min"}},
        Case{3600000, {"achievement_play_time_15_min", "achievement_play_time_1_h"}},
        Case{1e9,
             {"achievement_play_time_15_min", "achievement_play_time_1_h", "achievement_play_time_3_h",
              "achievement_play_time_5_h", "achievement_play_time_10_h"}}}) {
    network().clear();
    GameNetworkController::checkTotalGameplayTime(c.totalMs);
    std::vector<std::string> expected;
    for (const auto& k : c.rungs) expected.push_back(id(k.c_str()));
    EXPECT_EQ(unlocked(), expected) << c.totalMs;
  }
  // Cleared once for the six checks below, so the list that follows holds the three passing ones
  // in the order of their calls.
  network().clear();
  EXPECT_FALSE(GameNetworkController::checkTotalScore(9999.9));
  EXPECT_TRUE(GameNetworkController::checkTotalScore(10000));
  EXPECT_FALSE(GameNetworkController::checkJumpLength(3.4));
  EXPECT_TRUE(GameNetworkController::checkJumpLength(3.5));
  EXPECT_FALSE(GameNetworkController::checkTotalJumpHeight(999));
  EXPECT_TRUE(GameNetworkController::checkTotalJumpHeight(1000));
  EXPECT_EQ(unlocked(), (std::vector<std::string>{id("achievement_total_distance"), id("achievement_long_jump"),
                                                  id("achievement_total_jump_height")}));
  EXPECT_TRUE(GameNetworkController::getUnlockedAchievementsAsArray().empty());  // unlocks never announce
}

TEST_F(Achievements, LeaderboardScoresAndDisplayTexts) {
  // Distances and heights are sent in tenths: 122.9 becomes 1229. Play time is sent in whole
  // minutes, rounded down: 119,999 ms is one millisecond short of two minutes and gives 1.
  GameNetworkController::uploadScore(122.9);
  GameNetworkController::uploadTotalScore(1234.5);
  GameNetworkController::uploadTotalJumpHeight(0.3);
  GameNetworkController::uploadTotalGameplayTime(119999);
  const auto calls = network().calls("setHighScore");
  // Stops here on a wrong count, since the loop below indexes four calls.
  ASSERT_EQ(calls.size(), 4U);
  struct Row {
    const char* board;
    double score;
    const char* text;
  };
  const Row rows[] = {{"leaderboard_best_run", 1229, "122.9 m"},
                      {"leaderboard_total_distance", 12345, "1234.5 m"},
                      {"leaderboard_total_jump_height", 3, "0.3 m"},
                      {"leaderboard_total_play_time", 1, "1 min"}};
  // Rows and calls are matched by position, so the table has to follow the order of the uploads
  // above.
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].board);
    EXPECT_EQ(calls[i].args[0], id(rows[i].board));
    // Mend: a whole number, not 1228.9999999999998.
    EXPECT_EQ(calls[i].score, rows[i].score);
    EXPECT_EQ(calls[i].args[1], rows[i].text);
  }
}

TEST_F(Achievements, ReplacingTheBannerClearsAndRemovesTheOldOne) {
  auto layer = platform::Group::create();
  // The old banner needs a parent and a showing announcement, or its removal and hiding could not
  // be observed.
  layer->insert(panel);
  GameNetworkController::checkScoreLocally(25);
  ASSERT_TRUE(panel->isVisible());
  auto second = AchievementPanel::create();
  // Setting a new banner takes the old one out of its layer, so the caller need not remove it; the
  // new one is not inserted here.
  GameNetworkController::setAchievementPanel(second);
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(GameNetworkController::achievementPanel(), second);
}

// The local dashboard speaks the game's words: titles from the definitions of the language in use, the
// leaderboards by name with their bests in the game's own formats, never identifiers.
TEST_F(Achievements, TheDashboardShowsTitlesAndNamedBestsInTheLanguageInUse) {
  platform::GameNetworkRecords records;
  records.initialised = true;
  records.achievements = {id("achievement_distance_25"), id("achievement_total_jump_height")};
  // Total distance has no record on purpose, to get the "none yet" line. The jump height carries
  // an unrounded score and text, as a record may hold them, and must still appear as 3.1 m.
  records.leaderboards = {{id("leaderboard_best_run"), 798, "79.8 m"},
                          {id("leaderboard_total_jump_height"), 31.279074495348, "3.1279074495348 m"},
                          {id("leaderboard_total_play_time"), 125, "125 min"}};
  const struct {
    const char* language;
    std::string heading, unlocked, locked;
    std::vector<std::string> leaderboards;
    std::string close;
  } cases[] = {
      {"en",
       "Achievements: 2 of 19",
       "✓ 25 meters covered",
       "– Marathon runner",
       {"Best run: 79.8 m", "Total distance: none yet", "Total jump height: 3.1 m", "Total play time: 125:00"},
       "Close"},
      {"de",
       "Erfolge: 2 von 19",
       "✓ 25 Meter zurückgelegt",
       "– Marathonläufer",
       {"Bester Lauf: 79.8 m", "Gesamtstrecke: noch keiner", "Gesamte Sprunghöhe: 3.1 m",
        "Gesamte Spielzeit: 125:00"},
       "Schließen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    AppController::resourceManager->setLanguageDirectory(c.language);
    // Reloaded after the directory changes, so that the titles come from the definitions of the
    // new language.
    GameNetworkController::reloadAchievementsDef();
    const platform::DashboardView view = GameNetworkController::describeDashboard(records);
    EXPECT_EQ(view.achievementsHeading, c.heading);
    // Locked achievements are listed too, so the count is all 19, although the records hold two.
    ASSERT_EQ(view.achievements.size(), 19u);
    // Compares the whole line, including the leading mark, so a reached achievement shown with the
    // dash would not be found.
    const auto find = [&](const std::string& text) {
      return std::find_if(view.achievements.begin(), view.achievements.end(),
                          [&](const platform::DashboardView::Line& l) { return l.text == text; });
    };
    // Stops the test before the iterator is dereferenced; end() must not be.
    ASSERT_NE(find(c.unlocked), view.achievements.end());
    EXPECT_TRUE(find(c.unlocked)->reached);
    ASSERT_NE(find(c.locked), view.achievements.end());
    EXPECT_FALSE(find(c.locked)->reached);
    std::vector<std::string> leaderboards;
    for (const auto& line : view.leaderboards) leaderboards.push_back(line.text);
    EXPECT_EQ(leaderboards, c.leaderboards);
    // Index 1 is total distance, the one board without a record; the boards keep a fixed order
    // whatever the records contain.
    EXPECT_FALSE(view.leaderboards[1].reached) << "a leaderboard without a score is dimmed";
    EXPECT_EQ(view.close, c.close);
    for (const auto& line : view.achievements) EXPECT_EQ(line.text.find("10000"), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace game
