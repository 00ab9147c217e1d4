/*
 * Builds a grid in two passes. The first finds the widest object of each column and the tallest of
 * each row, from which measure makes the final sizes; the second walks the boxes centre by centre,
 * inserts each object and moves it to its aligned place. Sizes must be complete before anything is
 * placed, since a late row can widen a column.
 */
#include "vandrel/ui/ViewTable.hpp"

#include <algorithm>

namespace vandrel::ui {

namespace {

// -1, 0, +1 for left / centre / right and top / centre / bottom.
struct Alignment {
  int horizontal;
  int vertical;
};

Alignment alignmentOf(const std::string& name) {
  if (name == "topLeft") return {-1, -1};
  if (name == "topCenter") return {0, -1};
  if (name == "topRight") return {1, -1};
  if (name == "centerLeft") return {-1, 0};
  if (name == "center") return {0, 0};
  if (name == "centerRight") return {1, 0};
  if (name == "bottomLeft") return {-1, 1};
  if (name == "bottomCenter") return {0, 1};
  return {1, 1};
}

// Gives count sizes, for columns or rows alike; largest must hold at least count entries.
std::vector<double> measure(const std::variant<std::vector<double>, double>& given, std::size_t count,
                            const std::vector<double>& largest) {
  std::vector<double> sizes(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (const double* every = std::get_if<double>(&given)) {
      // A single number is the exact size, even when an object is larger and overflows its box.
      sizes[i] = *every;
    } else {
      const auto& minimums = std::get<std::vector<double>>(given);
      // A list gives lower bounds and may be shorter than the grid: largest sizes 40 and 70 with
      // the list {50} give 50 and 70.
      sizes[i] = i < minimums.size() ? std::max(largest[i], minimums[i]) : largest[i];
    }
  }
  return sizes;
}

// Moves the object so that the centre of its bounds lands on `target` in its parent's coordinates.
void centreAt(platform::DisplayObject& object, platform::Point target) {
  const auto bounds = object.localBounds();
  // An object without bounds is placed by its reference point instead.
  const platform::Point localCentre =
      bounds ? platform::Point{(bounds->xMin + bounds->xMax) / 2, (bounds->yMin + bounds->yMax) / 2}
             : platform::Point{object.xReference(), object.yReference()};
  // The centre goes through the object's own transform, so scaling and rotation are taken into
  // account before the distance to the target is measured.
  const platform::Point now = object.localTransform().apply(localCentre);
  object.setX(object.x() + target.x - now.x);
  object.setY(object.y() + target.y - now.y);
}

}  // namespace

std::shared_ptr<platform::Group> ViewTable::create(const std::vector<Row>& rows, const Options* options) {
  const Options defaults;
  const Options& o = options ? *options : defaults;
  std::size_t columns = 0;
  // Rows may differ in length; the longest sets the column count, and a shorter one leaves its
  // last boxes empty.
  for (const Row& row : rows) columns = std::max(columns, row.size());
  std::vector<double> widest(columns, 0), tallest(rows.size(), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const auto& object = rows[r][c].object;
      // A null object adds nothing to the sizes, but its cell still takes up its column's width
      // below.
      if (!object) continue;
      widest[c] = std::max(widest[c], object->width());
      tallest[r] = std::max(tallest[r], object->height());
    }
  }
  const std::vector<double> widths = measure(o.columnWidth, columns, widest);
  const std::vector<double> heights = measure(o.rowHeight, rows.size(), tallest);

  auto table = platform::Group::create();
  double y = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double hh = heights[r] / 2;
    // From here to the end of the row y is the row's centre. Heights 20 and 30 with a row space of
    // 5 give centres 15 and 45.
    y += hh + o.rowSpace;
    double x = 0;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const double hw = widths[c] / 2;
      x += hw + o.columnSpace;
      const Cell& cell = rows[r][c];
      if (cell.object) {
        const Alignment a = alignmentOf(cell.alignInTable.value_or(o.align));
        const double w = cell.object->width(), h = cell.object->height();
        // Left and right put the object's edge on the box's edge: in a box 100 wide centred at 50,
        // an object 40 wide is centred at 20 for left, 80 for right and 50 otherwise.
        const double cx = a.horizontal < 0 ? x - hw + w / 2 : a.horizontal > 0 ? x + hw - w / 2 : x;
        const double cy = a.vertical < 0 ? y - hh + h / 2 : a.vertical > 0 ? y + hh - h / 2 : y;
        table->insert(cell.object);
        centreAt(*cell.object, {cx, cy});
      }
      // Moves on to the box's right edge, where the next column's space begins.
      x += hw;
    }
    y += hh;
  }
  return table;
}

}  // namespace vandrel::ui
