/*
 * Tests the game network that keeps its records in a local file, and the recording one that just
 * lists its calls. For the local network, a fixture supplies a fresh folder, stage and log.
 * Requests go in through the network's methods, and the outcome is read back from three places:
 * the JSON file, the log lines and the text objects on the stage's overlay. init has to come
 * before records are accepted, while the dashboard can be shown without it.
 */
#include "platform/game_network.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/fixed_text_measurer.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/runtime.hpp"
#include "platform/timers.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gathers texts from nested groups by recursion, so the tests need not know how deep the dashboard
// puts them.
std::vector<std::string> textsIn(const Group& group) {
  std::vector<std::string> out;
  for (const auto& child : group.children()) {
    if (auto t = std::dynamic_pointer_cast<Text>(child)) out.push_back(t->text());
    if (auto g = std::dynamic_pointer_cast<Group>(child)) {
      for (auto& s : textsIn(*g)) out.push_back(std::move(s));
    }
  }
  return out;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

class LocalGameNetworkTest : public ::testing::Test {
 protected:
  // Each call builds another network over the same files, stage and log, which is how a restart of
  // the game is played. The network works on the fixture's members and must not outlive them.
  std::unique_ptr<GameNetwork> make() {
    LocalGameNetworkOptions options;
    options.log = [this](const std::string& line) { log.push_back(line); };
    return makeLocalGameNetwork(files, *stage, measurer, timers, options);
  }
  static void initialise(GameNetwork& network) {
    network.init("openfeint", "KEY-4711", "SECRET-0815", "Dog Run", "client-42");
  }
  // Without a file this gives a null JSON value. A key looked up in it is null again, so a missing
  // file fails a comparison without an exception.
  nlohmann::json saved() const {
    const auto text = files.readFile(files.documentsPath(kLocalGameNetworkFile));
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  std::string logText() const {
    std::string all;
    for (const auto& line : log) all += line + "\n";
    return all;
  }
  void tap(Point p) {
    runtime.injectTouch(TouchPhase::Began, 1, p.x, p.y);
    runtime.injectTouch(TouchPhase::Ended, 1, p.x, p.y);
  }

  testsupport::TempDir folder{"game_network_test"};  // declared first: the members below use it
  fs::path root = folder.path();
  // The docs folder is not created here: the first save has to do it, and tests that plant a file
  // beforehand create it themselves.
  Files files{root / "res", root / "docs"};
  VirtualClock clock;
  Timers timers{clock};
  std::shared_ptr<Stage> stage = Stage::create();
  Runtime runtime{clock, *stage};
  FixedTextMeasurer measurer;
  std::vector<std::string> log;
};

TEST_F(LocalGameNetworkTest, UnlocksAndBestScoresPersistAcrossInstances) {
  {
    // The inner block ends the first network, so the second can know the earlier records from the
    // file alone. The repeated unlock is stored once, and 525 replaces neither the best run of 600
    // nor its text.
    auto network = make();
    initialise(*network);
    network->unlockAchievement("achievement_distance_25");
    network->unlockAchievement("achievement_distance_50");
    network->unlockAchievement("achievement_distance_25");
    network->setHighScore("leaderboard_best_run", 600, "60 m");
    network->setHighScore("leaderboard_total_play_time", 3, "3 min");
  }
  {
    auto network = make();
    initialise(*network);
    network->unlockAchievement("achievement_long_jump");
    network->setHighScore("leaderboard_best_run", 525, "52.5 m");
  }
  const nlohmann::json expected = {
      {"achievements", {"achievement_distance_25", "achievement_distance_50", "achievement_long_jump"}},
      {"leaderboards",
       {{"leaderboard_best_run", {{"score", 600}, {"displayText", "60 m"}}},
        {"leaderboard_total_play_time", {{"score", 3}, {"displayText", "3 min"}}}}}};
  EXPECT_EQ(saved(), expected);
  EXPECT_EQ(fs::directory_iterator(root / "docs")->path().filename(), kLocalGameNetworkFile);  // no temporaries
}

TEST_F(LocalGameNetworkTest, OnlyAHigherScoreReplacesTheBest) {
  struct Step {
    double score;
    std::string text;
    double best;
    std::string bestText;
  };
  // An equal score keeps the earlier text, so "again" is not stored. NaN compares false with every
  // number and must not replace the best; 100.5 shows that fractions count and are kept.
  const Step steps[] = {{100, "10 m", 100, "10 m"},       {50, "5 m", 100, "10 m"},
                        {100, "again", 100, "10 m"},      {100.5, "10.05 m", 100.5, "10.05 m"},
                        {-1, "-0.1 m", 100.5, "10.05 m"}, {std::nan(""), "nan", 100.5, "10.05 m"}};
  auto network = make();
  initialise(*network);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    network->setHighScore("board", s.score, s.text);
    EXPECT_EQ(saved()["leaderboards"]["board"]["score"], s.best);
    EXPECT_EQ(saved()["leaderboards"]["board"]["displayText"], s.bestText);
  }
}

TEST_F(LocalGameNetworkTest, RequestsBeforeInitAreIgnoredAndSaidSo) {
  auto network = make();
  network->unlockAchievement("achievement_distance_25");
  network->setHighScore("leaderboard_best_run", 10, "1 m");
  EXPECT_FALSE(files.exists(files.documentsPath(kLocalGameNetworkFile)));
  ASSERT_EQ(log.size(), 2u);
  for (const auto& line : log) EXPECT_NE(line.find("ignored: not initialised"), std::string::npos) << line;
  // Refused requests do not block a later one: the same achievement can be unlocked after init.
  initialise(*network);
  network->unlockAchievement("achievement_distance_25");
  EXPECT_EQ(saved()["achievements"], nlohmann::json({"achievement_distance_25"}));
}

TEST_F(LocalGameNetworkTest, NeverLogsOrStoresTheProductKeyOrSecret) {
  auto network = make();
  initialise(*network);
  network->unlockAchievement("a");
  network->setHighScore("b", 1, "0.1 m");
  network->showDashboard();
  const std::string stored = files.readFile(files.documentsPath(kLocalGameNetworkFile)).value_or("");
  for (const std::string secret : {"KEY-4711", "SECRET-0815"}) {
    EXPECT_EQ(logText().find(secret), std::string::npos);
    EXPECT_EQ(stored.find(secret), std::string::npos);
    for (const auto& text : textsIn(stage->overlay())) EXPECT_EQ(text.find(secret), std::string::npos);
  }
  // The log does hold a line about the network, so the search for the secrets above had text to
  // look through.
  EXPECT_NE(logText().find("no network here"), std::string::npos);
}

TEST_F(LocalGameNetworkTest, DamagedFileIsSetAsideAndUnsavableChangesAreReported) {
  fs::create_directories(root / "docs");
  const auto aside = root / "docs" / (std::string(kLocalGameNetworkFile) + ".damaged");
  std::ofstream(aside) << "an earlier damaged copy";
  // This is valid JSON of the wrong shape: numbers where achievement names belong. The name ending
  // in ".damaged" is already taken, so the copy goes to ".damaged-2" and the older one stays as it
  // was.
  std::ofstream(files.documentsPath(kLocalGameNetworkFile)) << R"({"achievements": [1, 2]})";
  auto network = make();
  initialise(*network);
  EXPECT_EQ(files.readFile(aside), std::optional<std::string>("an earlier damaged copy"));
  EXPECT_EQ(files.readFile(root / "docs" / (std::string(kLocalGameNetworkFile) + ".damaged-2")),
            std::optional<std::string>(R"({"achievements": [1, 2]})"));
  network->unlockAchievement("x");
  EXPECT_EQ(saved()["achievements"], nlohmann::json({"x"}));

  Files blocked(root / "res", root / "docs" / kLocalGameNetworkFile / "sub");  // a file stands in the way
  LocalGameNetworkOptions options;
  options.log = [this](const std::string& line) { log.push_back(line); };
  auto unsaved = makeLocalGameNetwork(blocked, *stage, measurer, timers, options);
  initialise(*unsaved);
  // Drops the lines from init, so the one found below must come from the unlock.
  log.clear();
  unsaved->unlockAchievement("y");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("could not be saved"), std::string::npos) << log[0];
}

TEST_F(LocalGameNetworkTest, RecordsNestedFarTooDeepAreSetAside) {
  fs::create_directories(root / "docs");
  // 100,000 arrays inside the outer object make the depth of 100,001 in the message. The brackets
  // are balanced, so the depth is what gets the file refused, and it is moved aside byte for byte.
  const std::string deep =
      R"({"achievements": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "leaderboards": {}})";
  std::ofstream(files.documentsPath(kLocalGameNetworkFile)) << deep;
  auto network = make();
  initialise(*network);
  EXPECT_NE(logText().find("is damaged (it nests 100001 deep"), std::string::npos) << logText();
  EXPECT_EQ(files.readFile(root / "docs" / (std::string(kLocalGameNetworkFile) + ".damaged")), deep);
  network->unlockAchievement("x");
  EXPECT_EQ(saved()["achievements"], nlohmann::json({"x"}));
}

TEST_F(LocalGameNetworkTest, DashboardShowsTheRecordsModallyUntilClosed) {
  auto network = make();
  network->showDashboard();
  EXPECT_TRUE(contains(textsIn(stage->overlay()), "Not initialised: nothing is recorded yet."));
  tap({240, 160});
  EXPECT_EQ(stage->overlay().numChildren(), 1);  // only the close button closes it

  // Finds the button by its label among the dashboard's direct children and gives the label's
  // origin in content coordinates, so the tap follows the layout. Without a label the tap goes to
  // (-1, -1), and the check after it fails if the dashboard stays open.
  auto closeAt = [&] {
    std::shared_ptr<Text> label;
    for (const auto& child : std::dynamic_pointer_cast<Group>(stage->overlay().child(0))->children()) {
      if (auto t = std::dynamic_pointer_cast<Text>(child); t && t->text() == "Close") label = t;
    }
    return label ? label->localToContent({0, 0}) : Point{-1, -1};
  };
  tap(closeAt());
  EXPECT_EQ(stage->overlay().numChildren(), 0);

  initialise(*network);
  network->unlockAchievement("achievement_distance_25");
  network->setHighScore("leaderboard_best_run", 600, "60 m");
  network->showDashboard();
  // A second call while the dashboard is open must not stack another one on top.
  network->showDashboard();
  EXPECT_EQ(stage->overlay().numChildren(), 1);
  const auto texts = textsIn(stage->overlay());
  EXPECT_TRUE(contains(texts, "achievement_distance_25"));
  EXPECT_TRUE(contains(texts, "leaderboard_best_run: 60 m"));
  tap(closeAt());
  EXPECT_EQ(stage->overlay().numChildren(), 0);
}

TEST_F(LocalGameNetworkTest, DashboardDrawsTheGamesWordsInsideItsPanel) {
  auto network = make();
  initialise(*network);
  network->unlockAchievement("1000001");
  network->setHighScore("200001", 798, "79.8 m");
  std::vector<GameNetworkRecords> asked;
  // The describer turns the records into the words to draw and is asked once for this showing. It
  // may list more than is recorded: here 19 achievements and 4 boards stand against one record of
  // each kind, with long words to strain the panel's space.
  network->setDashboardDescriber([&](const GameNetworkRecords& records) {
    asked.push_back(records);
    DashboardView view;
    view.title = "Spielnetzwerk";
    view.note = "Auf diesem Gerät gespeichert.";
    view.achievementsHeading = "Erfolge: 1 von 19";
    for (int i = 0; i < 19; ++i) view.achievements.push_back({"Marathonläufer " + std::to_string(i), i == 0});
    view.leaderboardsHeading = "Bestwerte";
    for (int i = 0; i < 4; ++i) view.leaderboards.push_back({"Gesamte Sprunghöhe: 12345.6 m", i == 0});
    view.close = "Schließen";
    return view;
  });
  network->showDashboard();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].achievements, std::vector<std::string>{"1000001"});
  ASSERT_EQ(asked[0].leaderboards.size(), 1u);
  EXPECT_EQ(asked[0].leaderboards[0].score, 798);

  const auto dashboard = std::dynamic_pointer_cast<Group>(stage->overlay().child(0));
  ASSERT_NE(dashboard, nullptr);
  // The panel is the second child, after the backdrop.
  const auto panel = dashboard->child(1)->contentBounds();
  ASSERT_TRUE(panel);
  std::vector<std::shared_ptr<Text>> texts;
  // A std::function and not a plain lambda, because the walk has to call itself by name. It keeps
  // the objects, not just their strings, since bounds and colours are needed below.
  std::function<void(const Group&)> collect = [&](const Group& g) {
    for (const auto& child : g.children()) {
      if (auto t = std::dynamic_pointer_cast<Text>(child)) texts.push_back(t);
      if (auto sub = std::dynamic_pointer_cast<Group>(child)) collect(*sub);
    }
  };
  collect(*dashboard);
  int entries = 0;
  for (const auto& t : texts) {
    const auto b = t->contentBounds();
    ASSERT_TRUE(b);
    EXPECT_GE(b->xMin, panel->xMin) << t->text();
    EXPECT_LE(b->xMax, panel->xMax) << t->text();
    EXPECT_GE(b->yMin, panel->yMin) << t->text();
    EXPECT_LE(b->yMax, panel->yMax) << t->text();
    // Three dots would mean a text cut short to fit, which the bounds alone would not reveal.
    EXPECT_EQ(t->text().find("..."), std::string::npos) << "everything fits: " << t->text();
    if (t->text().rfind("Marathonläufer ", 0) == 0) ++entries;
  }
  EXPECT_EQ(entries, 19) << "every achievement is drawn";
  const auto colourOf = [&](const std::string& text) {
    for (const auto& t : texts) {
      if (t->text() == text) return t->textColor();
    }
    return Color{};
  };
  EXPECT_NE(colourOf("Marathonläufer 0").r, colourOf("Marathonläufer 1").r) << "what is not reached is dimmed";
  EXPECT_TRUE(contains(textsIn(stage->overlay()), "Schließen"));
}

TEST(RecordingGameNetwork, RecordsEveryCallWithItsArguments) {
  // Unlike the local network, this one takes calls before init and keeps repeats, so a test sees
  // just what the game asked for: "before" stands ahead of init, and "a" appears twice.
  RecordingGameNetwork network;
  network.unlockAchievement("before");
  network.init("openfeint", "key", "secret", "Dog Run", "client");
  network.unlockAchievement("a");
  network.setHighScore("board", 125, "12.5 m");
  network.unlockAchievement("a");
  network.showDashboard();
  // A call holds its name, its string arguments in order and, for a score, the number apart from
  // them: 125 comes last although it is the second argument.
  const std::vector<GameNetworkCall> expected{
      {"unlockAchievement", {"before"}}, {"init", {"openfeint", "key", "secret", "Dog Run", "client"}},
      {"unlockAchievement", {"a"}},      {"setHighScore", {"board", "12.5 m"}, 125},
      {"unlockAchievement", {"a"}},      {"showDashboard", {}},
  };
  EXPECT_EQ(network.calls(), expected);
  EXPECT_EQ(network.unlockedAchievements(), (std::vector<std::string>{"before", "a", "a"}));
  EXPECT_EQ(network.calls("setHighScore").size(), 1u);
  network.clear();
  EXPECT_TRUE(network.calls().empty());
}

}  // namespace
}  // namespace platform
