#pragma once
// Layout checks of the window tests by the content bounds of what the player sees: a placement fault moves
// these bounds, new art of another size does not, and no pixel is compared.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameEngine.hpp"
#include "gui/TopPanel.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"

namespace layout {

inline std::string describe(const platform::DisplayObject& o) {
  std::ostringstream out;
  if (const auto* text = dynamic_cast<const platform::Text*>(&o)) {
    out << "text \"" << text->text() << "\"";
  } else if (const auto* image = dynamic_cast<const platform::Image*>(&o)) {
    out << image->path();
  } else {
    out << (o.name().empty() ? "an object" : "\"" + o.name() + "\"");
  }
  if (const auto b = o.contentBounds())
    out << " at (" << b->xMin << ", " << b->yMin << ")-(" << b->xMax << ", " << b->yMax << ")";
  return out.str();
}

// `o` lies wholly inside `outer`, give or take `slack` units.
inline ::testing::AssertionResult inside(const platform::DisplayObject& o, const platform::Bounds& outer,
                                         double slack = 0.5) {
  const auto b = o.contentBounds();
  if (!b) return ::testing::AssertionFailure() << describe(o) << " has no bounds";
  if (b->xMin >= outer.xMin - slack && b->yMin >= outer.yMin - slack && b->xMax <= outer.xMax + slack &&
      b->yMax <= outer.yMax + slack) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << describe(o) << " leaves (" << outer.xMin << ", " << outer.yMin << ")-("
                                       << outer.xMax << ", " << outer.yMax << ")";
}

inline ::testing::AssertionResult inside(const platform::DisplayObject& o, const platform::DisplayObject& outer,
                                         double slack = 0.5) {
  const auto b = outer.contentBounds();
  if (!b) return ::testing::AssertionFailure() << describe(outer) << " has no bounds";
  return inside(o, *b, slack);
}

// The two do not meet (touching edges, or an overlap under `slack` units, allowed).
inline ::testing::AssertionResult apart(const platform::DisplayObject& a, const platform::DisplayObject& b,
                                        double slack = 0.5) {
  const auto p = a.contentBounds();
  const auto q = b.contentBounds();
  if (!p || !q) return ::testing::AssertionFailure() << describe(a) << " or " << describe(b) << " has no bounds";
  const double w = std::min(p->xMax, q->xMax) - std::max(p->xMin, q->xMin);
  const double h = std::min(p->yMax, q->yMax) - std::max(p->yMin, q->yMin);
  if (w <= slack || h <= slack) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe(a) << " meets " << describe(b);
}

// The shown objects at and below `root` that match, in drawing order.
inline std::vector<std::shared_ptr<platform::DisplayObject>> shownBelow(
    const testsupport::HeadlessDriver& driver, const platform::Group& root,
    const std::function<bool(const platform::DisplayObject&)>& match) {
  std::vector<std::shared_ptr<platform::DisplayObject>> out;
  std::function<void(const platform::Group&)> walk = [&](const platform::Group& g) {
    for (const auto& child : g.children()) {
      if (!child->isVisible()) continue;
      if (match(*child) && driver.isShown(*child)) out.push_back(child);
      if (const auto* group = child->asGroup()) walk(*group);
    }
  };
  walk(root);
  return out;
}

inline bool isText(const platform::DisplayObject& o) {
  const auto* t = dynamic_cast<const platform::Text*>(&o);
  return t != nullptr && !t->text().empty();
}
inline bool isButton(const platform::DisplayObject& o) {
  return dynamic_cast<const vandrel::ui::Button*>(&o) != nullptr;
}

// Whether `o` lies in a group named `name` below `root`.
inline bool under(const platform::DisplayObject& o, const platform::Group& root, const std::string& name) {
  for (const platform::Group* g = o.parent(); g != nullptr && g != &root; g = g->parent()) {
    if (g->name() == name) return true;
  }
  return false;
}

// The button `o` lies in below `root`, if any.
inline const platform::DisplayObject* buttonOf(const platform::DisplayObject& o, const platform::Group& root) {
  for (const platform::Group* g = o.parent(); g != nullptr && g != &root; g = g->parent()) {
    if (isButton(*g)) return g;
  }
  return nullptr;
}

// Every open dialog as the player sees it: its buttons inside the dimming and the visible screen and apart from
// one another; a button's texts on their button, the others on the dialog's common panel where it has one and
// inside the visible screen (the star counter, which stands in the screen's corner, aside). Returns the number
// of dialogs checked.
inline int expectDialogsLaidOut(testsupport::HeadlessDriver& driver, const std::string& context) {
  const platform::Bounds screen = driver.platform().screenBounds();
  int dialogs = 0;
  for (const auto& dimming :
       driver.findAll([](const platform::DisplayObject& o) { return o.name() == "dimming"; })) {
    if (!driver.isShown(*dimming) || dimming->parent() == nullptr) continue;
    ++dialogs;
    const platform::Group& dialog = *dimming->parent();
    const auto buttons = shownBelow(driver, dialog, isButton);
    EXPECT_FALSE(buttons.empty()) << context;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_TRUE(inside(*buttons[i], *dimming)) << context;
      EXPECT_TRUE(inside(*buttons[i], screen)) << context;
      for (std::size_t j = i + 1; j < buttons.size(); ++j) EXPECT_TRUE(apart(*buttons[i], *buttons[j])) << context;
    }
    std::shared_ptr<platform::DisplayObject> panel;
    for (const auto& child : dialog.children()) {
      const auto* image = dynamic_cast<const platform::Image*>(child.get());
      if (image != nullptr && image->path().find("commonDialog/dialog") != std::string::npos) panel = child;
    }
    if (panel) {
      EXPECT_TRUE(inside(*panel, screen)) << context;
    }
    for (const auto& text : shownBelow(driver, dialog, isText)) {
      if (under(*text, dialog, "starsCounter")) continue;
      if (const auto* button = buttonOf(*text, dialog)) {
        EXPECT_TRUE(inside(*text, *button)) << context;
      } else {
        EXPECT_TRUE(inside(*text, panel ? *panel->contentBounds() : screen)) << context;
      }
    }
  }
  return dialogs;
}

inline std::shared_ptr<platform::DisplayObject> firstImage(const platform::Group& g) {
  for (const auto& child : g.children()) {
    if (dynamic_cast<const platform::Image*>(child.get()) != nullptr) return child;
  }
  return nullptr;
}

// The run's top panel once it has slid in: the score on its picture, the teleport count right of its icon,
// the hearts in a row right of the counter, all inside the visible screen and none meeting another.
inline void expectTopPanelLaidOut(testsupport::HeadlessDriver& driver, game::GameEngine& engine,
                                  const std::string& context) {
  const platform::Bounds screen = driver.platform().screenBounds();
  game::TopPanel& panel = engine.topPanel();
  const auto scorePicture = firstImage(*panel.getScorePanel().group());
  const auto icon = firstImage(*panel.getTeleportCounter().group());
  ASSERT_NE(scorePicture, nullptr) << context;
  ASSERT_NE(icon, nullptr) << context;
  const platform::Text& score = panel.getScorePanel().text();
  const platform::Text& count = panel.getTeleportCounter().text();
  // The score's picture runs off the screen's corner by design; its text does not.
  EXPECT_TRUE(inside(score, screen)) << context;
  EXPECT_TRUE(inside(score, *scorePicture)) << context;
  EXPECT_TRUE(inside(*icon, screen)) << context;
  EXPECT_TRUE(inside(count, screen)) << context;
  EXPECT_TRUE(apart(count, *icon)) << context;
  EXPECT_GE(count.contentBounds()->xMin, icon->contentBounds()->xMax - 0.5) << context;
  const auto& hearts = panel.getLifeCounter().group()->children();
  EXPECT_FALSE(hearts.empty()) << context;
  for (std::size_t i = 0; i < hearts.size(); ++i) {
    EXPECT_TRUE(inside(*hearts[i], screen)) << context;
    EXPECT_TRUE(apart(*hearts[i], count)) << context;
    EXPECT_TRUE(apart(*hearts[i], *icon)) << context;
    EXPECT_TRUE(apart(*hearts[i], *scorePicture)) << context;
    EXPECT_GT(hearts[i]->contentBounds()->xMin, count.contentBounds()->xMax) << context;
    for (std::size_t j = i + 1; j < hearts.size(); ++j) EXPECT_TRUE(apart(*hearts[i], *hearts[j])) << context;
  }
}

}  // namespace layout
