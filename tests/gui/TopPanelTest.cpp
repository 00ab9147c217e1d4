// The run's top panel on both screen shapes: out of sight during the tutorial start, and at rest after its
// slide with the whole tilted distance sign inside the visible screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/RunHarness.hpp"
#include "gui/TextOutline.hpp"
#include "gui/TopPanel.hpp"
#include "platform/display_metrics.hpp"
#include "platform/text.hpp"

namespace game::testing {
namespace {

TEST(TopPanelPlace, HiddenAboveTheScreenThenTheDistanceSignRestsWhollyOnIt) {
  for (const double width : {960.0, 1136.0}) {
    testsupport::DriverOptions options;
    options.pixelWidth = width;
    RunHarness run("medieval", 0, nlohmann::json::object(), std::move(options));
    GameEngine& engine = run.begin();
    run.driver.runFrames(2);
    const double top = run.driver.platform().metrics().screenOriginY;
    const double left = run.driver.platform().metrics().screenOriginX;
    const auto hidden = engine.topPanel().group()->contentBounds();
    ASSERT_TRUE(hidden);
    EXPECT_LE(hidden->yMax, top + 1e-9) << width << ": nothing shows during the tutorial start";

    run.driver.tap(240, 200);  // the run proper begins; the panel slides in
    run.driver.runFor(3000);
    const auto sign = engine.topPanel().getScorePanel().group()->contentBounds();
    ASSERT_TRUE(sign);
    EXPECT_GE(sign->yMin, top) << width << ": the sign's top is on the screen";
    EXPECT_LT(sign->yMin, top + 6) << width << ": and near its edge";
    EXPECT_NEAR(sign->xMin, left - 20, 1e-9) << width << ": poking in from the side";
  }
}

bool meet(const platform::Bounds& a, const platform::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The texts of `group` drawn before `text` in the outline's colour.
std::vector<std::shared_ptr<platform::Text>> outlineOf(const platform::Group& group, const platform::Text& text) {
  std::vector<std::shared_ptr<platform::Text>> out;
  for (int i = 0; i < group.indexOf(text); ++i) {
    auto t = std::dynamic_pointer_cast<platform::Text>(group.child(i));
    if (t && t->textColor() == TextOutline::kColor) out.push_back(t);
  }
  return out;
}

// The distance and the teleport count at any size: the metres stay clear of the badge's "m", the count of its
// icon, and each long number is drawn smaller within its room rather than pushing past it.
TEST(TopPanelTexts, TheNumbersKeepToTheirRoom) {
  RunHarness run;
  TopPanel& panel = run.begin().topPanel();
  ScorePanel& score = panel.getScorePanel();
  TeleportCounter& teleports = panel.getTeleportCounter();
  ASSERT_TRUE(score.unitBounds());
  for (const int n : {0, 9, 1200, 12345, 123456, 1234567, 9999999}) {
    SCOPED_TRACE(n);
    score.setScore(n + 0.5);
    teleports.setTeleports(n);
    const auto metres = *score.text().contentBounds();
    EXPECT_FALSE(meet(metres, *score.unitBounds()));
    EXPECT_LE(score.text().width() * score.text().xScale(), ScorePanel::kTextMaxWidth + 1e-9);
    const auto count = *teleports.text().contentBounds();
    EXPECT_FALSE(meet(count, *teleports.icon().contentBounds()));
    EXPECT_LE(count.width(), TeleportCounter::kTextMaxWidth + 1e-9);
  }
}

// On the bright skies as on the dark ones: each of the panel's texts has a dark outline that follows its words,
// place and size.
TEST(TopPanelTexts, EachTextHasAnOutlineThatFollowsIt) {
  RunHarness run;
  TopPanel& panel = run.begin().topPanel();
  ScorePanel& score = panel.getScorePanel();
  TeleportCounter& teleports = panel.getTeleportCounter();
  score.setScore(1234567);
  teleports.setTeleports(42);
  const std::vector<std::pair<const platform::Group*, const platform::Text*>> texts{
      {score.group().get(), &score.text()}, {teleports.group().get(), &teleports.text()}};
  for (const auto& [group, text] : texts) {
    SCOPED_TRACE(text->text());
    const auto outline = outlineOf(*group, *text);
    ASSERT_FALSE(outline.empty());
    const auto shown = *text->contentBounds();
    for (const auto& copy : outline) {
      EXPECT_EQ(copy->text(), text->text());
      const auto b = *copy->contentBounds();
      EXPECT_NEAR(b.width(), shown.width(), 1e-9);
      EXPECT_NEAR(b.height(), shown.height(), 1e-9);
      EXPECT_LE(std::abs(b.xMin - shown.xMin), TextOutline::kWidth + 1e-9);
      EXPECT_LE(std::abs(b.yMin - shown.yMin), TextOutline::kWidth + 1e-9);
    }
  }
}

}  // namespace
}  // namespace game::testing
