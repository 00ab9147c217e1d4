// The z-ordered group and the grid layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "vandrel/ui/Group.hpp"
#include "vandrel/ui/ViewTable.hpp"

namespace vandrel::ui {
namespace {

using platform::DisplayObject;
using Objects = std::vector<std::shared_ptr<DisplayObject>>;

// The box is centred on its own origin, so before a table moves it its centre is (0, 0).
std::shared_ptr<DisplayObject> box(double w, double h) { return platform::Rect::create(-w / 2, -h / 2, w, h); }

// The inner group's children, in the order in which they are drawn: a later one covers an earlier
// one.
Objects drawn(const Group& g) { return g.inner()->children(); }

TEST(ZOrderGroupTest, DrawsByZOrderNewestBelowEqualOnes) {
  auto g = Group::create();
  auto five = box(1, 1), one = box(1, 1), three = box(1, 1), otherThree = box(1, 1);
  g->insertZObject(five, 5);
  g->insertZObject(one, 1);
  g->insertZObject(three, 3);
  EXPECT_EQ(drawn(*g), (Objects{one, three, five}));
  // An equal order goes in beneath the object already holding it: the new 3 lands at index 1,
  // below the older 3 and above the 1.
  g->insertZObject(otherThree, 3);
  EXPECT_EQ(drawn(*g), (Objects{one, otherThree, three, five}));
  EXPECT_EQ(g->zObjects(), drawn(*g));
  EXPECT_EQ(g->getZObjectZOrder(otherThree), 3);

  g->insertZObject(one, 4);  // moved; the others keep their order
  EXPECT_EQ(drawn(*g), (Objects{otherThree, three, one, five}));

  // Only the order is forgotten here. The object stays a child of the inner group until the next
  // insert gives it a new place, in this case the top with order 10.
  g->removeZObjectForReinsert(three);
  EXPECT_EQ(g->getZObjectZOrder(three), std::nullopt);
  EXPECT_EQ(three->parent(), g->inner().get()) << "left in the display";
  g->insertZObject(three, 10);
  EXPECT_EQ(drawn(*g), (Objects{otherThree, one, five, three}));

  g->removeZObject(five);
  EXPECT_EQ(five->parent(), nullptr);
  EXPECT_EQ(drawn(*g), (Objects{otherThree, one, three}));
  g->removeZObject(box(1, 1));  // not held: nothing changes
  EXPECT_EQ(g->zObjects().size(), 3u);
}

// The bounds are dereferenced unchecked, so the object must have some. They are content
// coordinates, which equal the table's own as long as the table stands at the origin.
platform::Point centre(const DisplayObject& o) {
  const auto b = o.contentBounds();
  return {(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2};
}

// A column is as wide as its widest cell and a row as high as its highest: here the columns are 10
// and 20, the rows 10 and 30. The second column's centre is therefore 10 + 20 / 2 = 20 and the
// second row's 10 + 30 / 2 = 25.
TEST(ViewTableTest, MeasuresColumnsAndRowsAndCentresCells) {
  struct Case {
    std::string name;
    ViewTable::Options options;
    std::vector<platform::Point> centres;
  };
  ViewTable::Options spaced;
  // The space also stands before the first column: 4 + 5 = 9, then 4 + 10 + 4 + 10 = 28.
  spaced.columnSpace = 4;
  ViewTable::Options wide;
  wide.columnWidth = 50.0;
  ViewTable::Options minimums;
  // A list gives minimums by index. The second column has no entry and keeps its measured 20, so
  // its centre is 30 + 10 = 40.
  minimums.columnWidth = std::vector<double>{30};
  // The minimum 0 leaves the first row at its measured 10. With the row space of 2 the centres are
  // 2 + 5 = 7 and 2 + 10 + 2 + 20 = 34.
  minimums.rowHeight = std::vector<double>{0, 40};
  minimums.rowSpace = 2;
  const std::vector<Case> cases = {
      {"plain", {}, {{5, 5}, {20, 5}, {5, 25}, {20, 25}}},
      {"column space 4", spaced, {{9, 5}, {28, 5}, {9, 25}, {28, 25}}},
      {"every column 50", wide, {{25, 5}, {75, 5}, {25, 25}, {75, 25}}},
      {"minimum widths and heights", minimums, {{15, 7}, {40, 7}, {15, 34}, {40, 34}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Objects cells = {box(10, 10), box(20, 5), box(5, 30), box(10, 10)};
    auto table = ViewTable::create({{cells[0], cells[1]}, {cells[2], cells[3]}}, c.options);
    ASSERT_EQ(table->numChildren(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(centre(*cells[i]), c.centres[i]) << "cell " << i;
    }
  }
}

TEST(ViewTableTest, NineAlignmentsInTheirBoxes) {
  struct Case {
    std::string align;
    platform::Point centre;  // of a 4 × 6 cell in a 20 × 30 box centred at (10, 15)
  };
  // Half the cell is 2 × 3, so the edges give 2 or 20 − 2 = 18 across and 3 or 30 − 3 = 27 down.
  // An unknown name ends up as bottom right.
  const std::vector<Case> cases = {
      {"topLeft", {2, 3}},       {"topCenter", {10, 3}},      {"topRight", {18, 3}},   {"centerLeft", {2, 15}},
      {"center", {10, 15}},      {"centerRight", {18, 15}},   {"bottomLeft", {2, 27}}, {"bottomCenter", {10, 27}},
      {"bottomRight", {18, 27}}, {"anything else", {18, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    auto cell = box(4, 6);
    ViewTable::Options o;
    o.columnWidth = 20.0;
    o.rowHeight = 30.0;
    // The table is dropped at the end of the statement; the cell outlives it through its own
    // pointer and keeps the position it was given.
    ViewTable::create({{ViewTable::Cell(cell, c.align)}}, o);
    EXPECT_EQ(centre(*cell), c.centre);
  }
  // The table's align serves cells without their own, and an anchor away from the centre is allowed for.
  auto anchored = platform::Group::create();
  // These bounds already start at the box's top-left corner, so the group must stay at x 0;
  // placing its origin where a centred cell's would go would shift it by half its size.
  anchored->insert(platform::Rect::create(0, 0, 4, 6));  // bounds from the group's origin
  auto plain = box(4, 6);
  ViewTable::Options o;
  o.columnWidth = 20.0;
  o.rowHeight = 30.0;
  o.align = "topLeft";
  ViewTable::create({{anchored, plain}}, o);
  EXPECT_EQ(centre(*anchored), (platform::Point{2, 3}));
  EXPECT_EQ(anchored->x(), 0);
  EXPECT_EQ(centre(*plain), (platform::Point{22, 3}));
}

// The short second row still widens the first column to 30, so a is centred at 15 and b at 30 + 5
// = 35. The missing cell simply leaves its place empty.
TEST(ViewTableTest, RowsOfDifferentLengths) {
  auto a = box(10, 10), b = box(10, 10), c = box(30, 10);
  auto table = ViewTable::create({{a, b}, {c}});
  EXPECT_EQ(centre(*a), (platform::Point{15, 5}));
  EXPECT_EQ(centre(*b), (platform::Point{35, 5}));
  EXPECT_EQ(centre(*c), (platform::Point{15, 15}));
  EXPECT_EQ(ViewTable::create({})->numChildren(), 0);
}

}  // namespace
}  // namespace vandrel::ui
