/*
 * Checks the geometry and colour value types on small literal inputs with results worked out by
 * hand. Most cases sit in tables at the borders of a rule: touching rectangles, points on an edge,
 * malformed colour strings. Conversions between local and content coordinates are run on real
 * display groups, since the position and scale come from there. Exact comparison is used where the
 * arithmetic gives exact doubles, and a tolerant one where fractions such as 0.6 are involved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "vandrel/geom/Color.hpp"
#include "vandrel/geom/Mask.hpp"
#include "vandrel/geom/Point2D.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/geom/Size2D.hpp"
#include "vandrel/geom/Vector2.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace vandrel {
namespace {

// Intersection needs a shared area: {0, 0, 10, 10} and {10, 0, 10, 10} only share the line x = 10
// and do not intersect. Pairs are tried in both orders for the right, left, upper and lower sides.
TEST(Rect, IntersectionAndContainmentAtTheEdges) {
  struct Case {
    Rect a, b;
    bool intersects;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // touching on the right
      {{10, 0, 10, 10}, {0, 0, 10, 10}, false},  // touching on the left
      {{0, 0, 10, 10}, {0, 10, 10, 10}, false},  // touching below
      {{0, 10, 10, 10}, {0, 0, 10, 10}, false}, {{0, 0, 10, 10}, {9, 9, 10, 10}, true},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true},  // inside
      {{0, 0, 10, 10}, {20, 20, 1, 1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rect::intersectsRect(c.a, c.b), c.intersects) << Rect::toString(c.a) << " " << Rect::toString(c.b);
  }

  struct PointCase {
    Point2D p;
    bool inside;
  };
  // Containment does include the edges, unlike intersection: (10, 10) is inside a rectangle that
  // ends there, while 10.5 or -0.1 is out.
  const PointCase points[] = {{{10, 10}, true}, {{0, 0}, true}, {{10.5, 5}, false}, {{5, -0.1}, false}};
  for (const auto& c : points)
    EXPECT_EQ(Rect::containsPoint({0, 0, 10, 10}, c.p), c.inside) << c.p.x << "," << c.p.y;
}

// Bounds are given as minimum x, minimum y, maximum x and maximum y, so the width is 15 - 5 = 10
// and the height 26 - 6 = 20. The middle is then 5 + 10 / 2 = 10 and 6 + 20 / 2 = 16. In text,
// whole numbers appear without a decimal part.
TEST(Rect, BoundsEdgesAndText) {
  const Rect r = Rect::newFromBounds({5, 6, 15, 26});
  EXPECT_EQ(r, (Rect{5, 6, 10, 20}));
  EXPECT_EQ(Rect::getXMin(r), 5);
  EXPECT_EQ(Rect::getYMax(r), 26);
  EXPECT_EQ(Rect::getXMid(r), 10);
  EXPECT_EQ(Rect::getYMid(r), 16);
  EXPECT_EQ(Rect::toString({1.5, 2, 3, 4}), "[1.5, 2, 3, 4]");
  EXPECT_EQ(Rect::toString({10, 20, 100, 50}), "[10, 20, 100, 50]");
}

TEST(Geometry, ConversionsGoThroughTheDisplayObject) {
  auto parent = platform::Group::create();
  auto child = platform::Group::create();
  parent->insert(child);
  parent->setX(100);
  parent->setY(50);
  child->setXScale(2);
  child->setYScale(2);

  // The child scales by 2 and its parent shifts by (100, 50): 10 * 2 + 100 = 120 and 5 * 2 + 50 =
  // 60. convertToLocal undoes this.
  EXPECT_EQ(Point2D::convertToContent({10, 5}, *child), (Point2D{120, 60}));
  EXPECT_EQ(Point2D::convertToLocal({120, 60}, *child), (Point2D{10, 5}));
  // The corner moves, the size stays.
  EXPECT_EQ(Rect::convertToContent({10, 5, 7, 8}, *child), (Rect{120, 60, 7, 8}));
  EXPECT_EQ(Rect::convertToLocal({120, 60, 7, 8}, *child), (Rect{10, 5, 7, 8}));
}

TEST(Point2D, Arithmetic) {
  const Point2D p{1, 2};
  const Point2D q{4, 6};
  EXPECT_EQ(Point2D::add(p, q), (Point2D{5, 8}));
  EXPECT_EQ(Point2D::sub(q, p), (Point2D{3, 4}));
  // The differences are 3 and 4, so the root of 25 is exact and needs no tolerance.
  EXPECT_EQ(Point2D::distance(p, q), 5);
  EXPECT_EQ(Point2D::copy(p), p);
  EXPECT_EQ((Size2D{3, 4}).height, 4);
}

TEST(Color, ConstructionAndParsing) {
  struct Case {
    Color got;
    double r, g, b, a;
  };
  // Missing channels default to 255. A number is read as 0xRRGGBB: 256 is 0x000100, so green is 1,
  // and 0xFF8000 gives 255, 128, 0. The HTML form accepts upper and lower case digits.
  const Case cases[] = {
      {Color(), 255, 255, 255, 255},
      {Color(10, 20), 10, 20, 255, 255},
      {Color(1, 2, 3, 4).clone(), 1, 2, 3, 4},
      {Color::newFromNumber(256), 0, 1, 0, 255},
      {Color::newFromNumber(0xFF8000), 255, 128, 0, 255},
      {Color::newFromHTML("#123456"), 18, 52, 86, 255},
      {Color::newFromHTML("#FF8000"), 255, 128, 0, 255},
      {Color::newFromHTML("#ff8000"), 255, 128, 0, 255},
      {Color::newFromHTML("#000000"), 0, 0, 0, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, Color(c.r, c.g, c.b, c.a)) << c.r << " " << c.g << " " << c.b << " " << c.a;
  }
  // The parser wants "#" and hexadecimal digits, so a missing "#", no digits, a "G" or an inner
  // space all raise.
  for (const char* bad : {"", "#", "123456", "#12G456", "#12 456"}) {
    EXPECT_THROW(Color::newFromHTML(bad), platform::ContractError) << bad;
  }
  // Channels go from 0..255 to 0..1, so 51 / 255 gives 0.2, compared as float with tolerance.
  const platform::Color pc = Color(255, 0, 51, 255).toPlatform();
  EXPECT_FLOAT_EQ(pc.r, 1);
  EXPECT_FLOAT_EQ(pc.b, 0.2F);
}

TEST(Mask, KeepsWhatItWasGiven) {
  const Mask m({40, 30}, 40, 30);
  EXPECT_EQ(m.getVandraMask(), (platform::Size{40, 30}));
  EXPECT_EQ(m.getWidth(), 40);
  EXPECT_EQ(m.getHeight(), 30);
}

TEST(Vector2, OperatorsLengthNormalizeAndTrace) {
  const Vector2 v{3, 4};
  EXPECT_EQ(v.length(), 5);
  // normalize changes the vector in place, hence the copies. The length is 5, so 3 becomes 3 / 5 =
  // 0.6, or 3 / 5 * 10 = 6 when a target length of 10 is passed.
  Vector2 unit = v;
  unit.normalize();
  EXPECT_DOUBLE_EQ(unit.x, 0.6);
  EXPECT_DOUBLE_EQ(unit.y, 0.8);
  Vector2 ten = v;
  ten.normalize(10);
  EXPECT_DOUBLE_EQ(ten.x, 6);
  EXPECT_DOUBLE_EQ(ten.y, 8);

  // Between two vectors, * is the dot product: 1 * 3 + 2 * 4 = 11. With a number on either side it
  // scales.
  EXPECT_EQ((Vector2{1, 2}) * (Vector2{3, 4}), 11);
  EXPECT_EQ(2 * (Vector2{1, 2}), (Vector2{2, 4}));
  EXPECT_EQ((Vector2{1, 2}) * 2, (Vector2{2, 4}));
  EXPECT_EQ((Vector2{2, 4}) / 2, (Vector2{1, 2}));
  EXPECT_EQ((Vector2{1, 2}) + (Vector2{3, 4}), (Vector2{4, 6}));
  EXPECT_EQ((Vector2{1, 2}) - (Vector2{3, 5}), (Vector2{-2, -3}));
  EXPECT_EQ(-v, (Vector2{-3, -4}));
  EXPECT_EQ(v, (Vector2{3, 4}));  // operands unchanged
  EXPECT_FALSE(v == (Vector2{3, 5}));

  ScopedConsoleCapture capture;
  Vector2{1.5, -2}.trace();
  ASSERT_EQ(capture.lines().size(), 1U);
  EXPECT_EQ(capture.lines()[0], "[1.5, -2]");
}

}  // namespace
}  // namespace vandrel
