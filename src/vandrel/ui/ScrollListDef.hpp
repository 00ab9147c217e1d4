#pragma once
// The definition a ScrollList is built from.
#include <optional>
#include <string>

#include "vandrel/geom/Mask.hpp"
#include "vandrel/geom/Point2D.hpp"
#include "vandrel/geom/Rect.hpp"

namespace vandrel::ui {

struct ScrollListDef {
  std::optional<std::string> type;      // required: "vertical" or "horizontal"
  std::optional<Rect> contentBounds;    // required: the view
  std::optional<Rect> visibleArea;      // items wholly outside it are hidden
  std::optional<Rect> interactiveRect;  // the touch area
  std::optional<Rect> itemAreaRect;     // every item's slot, relative to the item's own top-left corner
  std::optional<Mask> mask;
  std::optional<Point2D> maskPosition;
  bool useIOSScrollbars = false;

  // Raises "ScrollListDef: type required!", then "ScrollListDef: contentBounds required!".
  void validate() const;
};

}  // namespace vandrel::ui
