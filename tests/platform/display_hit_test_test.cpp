// Hit testing: candidate order, visibility rules, masks, shapes and the stage overlay.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"

namespace platform {
namespace {

// A scene whose objects carry names, so candidate lists read as text.
class HitScene : public ::testing::Test {
 protected:
  template <class T>
  std::shared_ptr<T> add(Group& parent, const std::string& name, std::shared_ptr<T> object) {
    names_[object.get()] = name;
    parent.insert(object);
    return object;
  }
  std::shared_ptr<Group> group(Group& parent, const std::string& name) {
    return add(parent, name, Group::create());
  }
  std::shared_ptr<Rect> rect(Group& parent, const std::string& name, double l, double t, double w, double h) {
    return add(parent, name, Rect::create(l, t, w, h));
  }

  std::vector<std::string> hits(const Group& root, Point p) {
    std::vector<std::string> out;
    for (const auto& o : hitTest(root, p)) out.push_back(names_.count(o.get()) ? names_[o.get()] : "?");
    return out;
  }
  std::vector<std::string> stageHits(Point p) {
    std::vector<std::string> out;
    for (const auto& o : hitTestStage(*stage_, p)) out.push_back(names_.count(o.get()) ? names_[o.get()] : "?");
    return out;
  }

  std::shared_ptr<Stage> stage_ = Stage::create();
  std::map<const DisplayObject*, std::string> names_{{stage_.get(), "stage"}, {&stage_->overlay(), "overlay"}};
};

using Names = std::vector<std::string>;

TEST_F(HitScene, OrderAndVisibility) {
  rect(*stage_, "back", 0, 0, 100, 100);
  auto panel = group(*stage_, "panel");
  rect(*panel, "hidden", 10, 10, 20, 20)->setVisible(false);
  auto area = rect(*panel, "area", 10, 10, 20, 20);
  area->setVisible(false);
  area->setHitTestable(true);
  auto inner = group(*panel, "inner");
  rect(*inner, "button", 15, 15, 10, 10);
  auto closed = group(*panel, "closed");
  closed->setVisible(false);
  rect(*closed, "underHidden", 0, 0, 100, 100)->setHitTestable(true);
  auto transparent = rect(*stage_, "transparent", 50, 50, 10, 10);
  transparent->setFillColor({1, 1, 1, 0});
  transparent->setAlpha(0);

  const struct {
    Point p;
    Names expected;
  } cases[] = {
      {{20, 20}, {"button", "inner", "area", "panel", "back", "stage"}},
      {{12, 12}, {"area", "panel", "back", "stage"}},
      {{55, 55}, {"transparent", "back", "stage"}},
      {{90, 90}, {"back", "stage"}},
      {{100, 100}, {"back", "stage"}},  // edges belong to the shape
      {{150, 20}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(hits(*stage_, c.p), c.expected) << c.p.x << "," << c.p.y;

  // A hidden parent hides a hit-testable child; a hidden root hides everything.
  panel->setVisible(false);
  EXPECT_EQ(hits(*stage_, {12, 12}), (Names{"back", "stage"}));
  stage_->setVisible(false);
  EXPECT_EQ(hits(*stage_, {12, 12}), Names{});
}

TEST_F(HitScene, TransformedShapesUseTheirOwnOutline) {
  auto bar = rect(*stage_, "bar", -50, -5, 100, 10);
  bar->setRotation(45);
  auto dot = add(*stage_, "dot", Circle::create(200, 0, 10));
  auto flat = rect(*stage_, "flat", 300, 0, 10, 10);
  flat->setYScale(0);
  auto scaled = group(*stage_, "scaled");
  scaled->setXScale(2);
  scaled->setX(400);
  rect(*scaled, "wide", 0, 0, 10, 10);

  const struct {
    Point p;
    Names expected;
  } cases[] = {
      {{30, 30}, {"bar", "stage"}},
      {{30, -30}, {}},  // inside the rotated bar's box only
      {{207, 0}, {"dot", "stage"}},
      {{208, 8}, {}},  // the disc's corner
      {{305, 0}, {}},  // collapsed to a line
      {{419, 5}, {"wide", "scaled", "stage"}},
      {{421, 5}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(hits(*stage_, c.p), c.expected) << c.p.x << "," << c.p.y;
}

TEST_F(HitScene, MasksClipTheirSubtree) {
  auto view = group(*stage_, "view");
  view->setX(100);
  view->setY(100);
  view->setMask(Size{40, 20});  // centred on (maskX, maskY) in view coordinates
  view->setMaskX(20);
  view->setMaskY(10);  // so the mask covers view (0,0)-(40,20), content (100,100)-(140,120)
  auto content = group(*view, "content");
  rect(*content, "item", -100, -100, 300, 300);
  auto nested = group(*content, "nested");
  nested->setMask(Size{10, 100});  // view x -5..5 -> content 95..105
  rect(*nested, "deep", -100, -100, 300, 300);

  const struct {
    Point p;
    Names expected;
  } cases[] = {
      {{120, 110}, {"item", "content", "view", "stage"}},
      {{102, 110}, {"deep", "nested", "item", "content", "view", "stage"}},
      {{98, 110}, {}},   // left of the outer mask although inside the inner one
      {{120, 125}, {}},  // below the outer mask
      {{140, 120}, {"item", "content", "view", "stage"}},
  };
  for (const auto& c : cases) EXPECT_EQ(hits(*stage_, c.p), c.expected) << c.p.x << "," << c.p.y;

  // The mask moves and scales with its group.
  view->setXScale(2);
  EXPECT_EQ(hits(*stage_, {175, 110}), (Names{"item", "content", "view", "stage"}));
  EXPECT_EQ(hits(*stage_, {185, 110}), Names{});
  view->setMask(std::nullopt);
  EXPECT_EQ(hits(*stage_, {185, 110}), (Names{"item", "content", "view", "stage"}));
}

TEST_F(HitScene, MaskOffsetRotationAndScaleAreTheMasksOwn) {
  auto view = group(*stage_, "view");
  view->setX(100);
  view->setY(100);
  view->setMask(Size{40, 10});
  rect(*view, "item", -100, -100, 300, 300);
  const Names hit{"item", "view", "stage"};
  EXPECT_EQ(hits(*stage_, {118, 100}), hit);
  EXPECT_EQ(hits(*stage_, {100, 18}), Names{});

  view->setMaskRotation(90);  // now 10 wide and 40 high
  EXPECT_EQ(hits(*stage_, {118, 100}), Names{});
  EXPECT_EQ(hits(*stage_, {100, 118}), hit);
  ASSERT_TRUE(view->maskRect());
  EXPECT_NEAR(view->maskRect()->width(), 10, 1e-9);

  view->setMaskRotation(45);  // the turned band: inside its box is not enough
  EXPECT_EQ(hits(*stage_, {110, 110}), hit);
  EXPECT_EQ(hits(*stage_, {110, 90}), Names{});
  EXPECT_TRUE(view->maskRect()->contains(10, -10));

  view->setMaskRotation(0);
  view->setMaskXScale(2);  // 80 wide about its centre, moved by the offset
  view->setMaskX(10);
  EXPECT_EQ(hits(*stage_, {148, 100}), hit);
  EXPECT_EQ(hits(*stage_, {68, 100}), Names{});
  view->setMaskYScale(0);  // nothing left
  EXPECT_EQ(hits(*stage_, {110, 101}), Names{});
}

TEST_F(HitScene, SubtreeRootUsesItsAncestorsTransform) {
  auto g = group(*stage_, "g");
  g->setX(50);
  rect(*g, "r", 0, 0, 10, 10);
  EXPECT_EQ(hits(*g, {55, 5}), (Names{"r", "g"}));
  EXPECT_EQ(hits(*g, {5, 5}), Names{});
}

TEST_F(HitScene, OverlayTakesTouchesWhileItHasChildren) {
  rect(*stage_, "game", 0, 0, 480, 320);
  EXPECT_EQ(stageHits({10, 10}), (Names{"game", "stage"}));
  auto dialog = rect(stage_->overlay(), "dialog", 100, 100, 50, 50);
  EXPECT_TRUE(stage_->overlayActive());
  EXPECT_EQ(stageHits({110, 110}), (Names{"dialog", "overlay"}));
  EXPECT_EQ(stageHits({10, 10}), Names{});  // beside the dialog: not passed to the stage
  dialog->removeSelf();
  EXPECT_FALSE(stage_->overlayActive());
  EXPECT_EQ(stageHits({110, 110}), (Names{"game", "stage"}));
}

}  // namespace
}  // namespace platform
