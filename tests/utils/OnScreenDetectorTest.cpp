/*
 * Places boxes and group rectangles right at the borders of an area and checks on which side the
 * detector puts them. Positions are local to nested groups, so each expectation also depends on
 * the conversion to content coordinates. Pairs of cases one unit apart show that an object
 * touching an edge is outside.
 */
#include <gtest/gtest.h>

#include "platform/display.hpp"
#include "support/headless_driver.hpp"
#include "utils/OnScreenDetector.hpp"

namespace game {
namespace {

TEST(OnScreenDetector, ObjectsAgainstTheContentAreaTouchingAnEdgeIsOutside) {
  testsupport::HeadlessDriver driver;
  // Without an argument the area is the content area: 960 × 640 pixels at scale 2 give 480 × 320.
  const OnScreenDetector detector;
  EXPECT_EQ(detector.right(), 480);
  EXPECT_EQ(detector.bottom(), 320);
  auto layer = platform::Group::create();
  layer->setX(100);  // content x = 100 + local x
  auto box = platform::Rect::create(0, 0, 20, 10);
  layer->insert(box);
  struct Case {
    double x, y;  // the box's centre in the layer
    // Expected results of isOnScreenX, isOnScreenLeft, isOnScreenY and isOnScreen, in this order.
    bool x1, left, y1, both;
  };
  // The box reaches 10 units to each side of its centre. At x 390 its left end is at 100 + 390 -
  // 10 = 480, on the right edge, so X fails while Left, which looks at the left edge alone, still
  // holds.
  for (const Case& c : {Case{-110, 100, false, false, true, false},  // right end exactly on the left edge
                        Case{-109, 100, true, true, true, true}, Case{390, 100, false, true, true, false},
                        Case{389, 100, true, true, true, true}, Case{0, -5, true, true, false, false},
                        Case{0, -4, true, true, true, true}, Case{0, 325, true, true, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    box->setX(c.x);
    box->setY(c.y);
    EXPECT_EQ(detector.isOnScreenX(*box), c.x1);
    EXPECT_EQ(detector.isOnScreenLeft(*box), c.left);
    EXPECT_EQ(detector.isOnScreenY(*box), c.y1);
    EXPECT_EQ(detector.isOnScreen(*box), c.both);
  }
}

TEST(OnScreenDetector, GroupRectanglesMoveWithTheGroupsOrigin) {
  testsupport::HeadlessDriver driver;
  // Position and size: the area runs from -45 to 525 across and from -30 to 350 down.
  const OnScreenDetector detector(Rectangle{-45, -30, 570, 380});
  auto outer = platform::Group::create();
  outer->setX(-100);
  auto group = platform::Group::create();
  outer->insert(group);
  group->setX(20);  // origin at content x -80
  const Rectangle rect{0, 0, 35, 10};
  EXPECT_FALSE(detector.isGroupOnScreenX(*group, rect));  // right edge at -45, on the edge
  EXPECT_FALSE(detector.isGroupOnScreenLeft(*group, rect));
  // One unit further right, the right edge is at -80 + 1 + 35 = -44, just inside.
  EXPECT_TRUE(detector.isGroupOnScreenLeft(*group, Rectangle{1, 0, 35, 10}));
  EXPECT_TRUE(detector.isGroupOnScreen(*group, Rectangle{1, 0, 35, 10}));
  // The group's y stays 0, so a top at 350 lies on the lower edge and 349 is inside.
  EXPECT_FALSE(detector.isGroupOnScreenY(*group, Rectangle{1, 350, 35, 10}));
  EXPECT_TRUE(detector.isGroupOnScreenY(*group, Rectangle{1, 349, 35, 10}));
  // The bottom is at -40 + 10 = -30, on the upper edge, so the vertical test alone makes this
  // false.
  EXPECT_FALSE(detector.isGroupOnScreen(*group, Rectangle{1, -40, 35, 10}));
  EXPECT_FALSE(detector.isGroupOnScreenX(*group, Rectangle{605, 0, 35, 10}));  // left edge at 525
}

}  // namespace
}  // namespace game
