/*
 * Checks the areas of the sample shapes and what they draw into a platform group.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display.hpp"
#include "vandrel/_help/Circle.hpp"
#include "vandrel/_help/ClassFull.hpp"
#include "vandrel/_help/Rectangle.hpp"

namespace vandrel::help {
namespace {

TEST(SampleClasses, CircleAndRectangle) {
  // Without an argument the radius is 100.
  auto circle = Circle::create();
  EXPECT_DOUBLE_EQ(circle->getArea(), std::numbers::pi * 100 * 100);
  EXPECT_EQ(circle->fooBar, 10);
  auto group = platform::Group::create();
  circle->drawTo(*group);
  // Must hold before child(0) is read below.
  ASSERT_EQ(group->numChildren(), 1);
  const auto* drawn = dynamic_cast<const platform::Circle*>(group->child(0).get());
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->radius(), 100);
  EXPECT_EQ(drawn->x(), 0);
  EXPECT_DOUBLE_EQ(Circle::create(2)->getArea(), std::numbers::pi * 4);

  const Rectangle rectangle(3, 4);
  EXPECT_EQ(rectangle.getArea(), 12);
  rectangle.drawTo(*group);
  // The rectangle joins the same group, so it is child 1, after the circle.
  EXPECT_EQ(group->child(1)->width(), 3);
  EXPECT_EQ(group->child(1)->height(), 4);
  EXPECT_NE(ClassFull::create(), nullptr);
}

}  // namespace
}  // namespace vandrel::help
