#pragma once
// Lays display objects out in a grid: column widths and row heights follow the largest cell (or are given),
// spaces go before every column and row, and each cell takes one of nine alignments in its box.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/display.hpp"

namespace vandrel::ui {

class ViewTable final {
 public:
  struct Cell {
    template <class T>
    Cell(std::shared_ptr<T> cellObject)  // NOLINT(google-explicit-constructor)
        : object(std::move(cellObject)) {}
    Cell(std::shared_ptr<platform::DisplayObject> cellObject, std::string align)
        : object(std::move(cellObject)), alignInTable(std::move(align)) {}

    std::shared_ptr<platform::DisplayObject> object;
    std::optional<std::string> alignInTable;  // replaces the table's align for this cell
  };
  using Row = std::vector<Cell>;

  struct Options {
    // A list of minimum widths (per column), or one width for every column.
    std::variant<std::vector<double>, double> columnWidth = std::vector<double>{};
    std::variant<std::vector<double>, double> rowHeight = std::vector<double>{};
    double columnSpace = 0;  // before every column, the first included
    double rowSpace = 0;     // before every row, the first included
    // "topLeft", "topCenter", "topRight", "centerLeft", "center", "centerRight", "bottomLeft", "bottomCenter";
    // any other value is the bottom right of the box.
    std::string align = "center";
  };

  // A new group holding every cell, placed. Every row holds at least one cell.
  static std::shared_ptr<platform::Group> create(const std::vector<Row>& rows, const Options* options = nullptr);
  static std::shared_ptr<platform::Group> create(const std::vector<Row>& rows, const Options& options) {
    return create(rows, &options);
  }

  ViewTable() = delete;
};

}  // namespace vandrel::ui
