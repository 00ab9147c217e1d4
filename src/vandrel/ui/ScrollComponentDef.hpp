#pragma once
// The definition a ScrollComponent is built from.
#include <memory>
#include <optional>

#include "vandrel/geom/Mask.hpp"
#include "vandrel/geom/Point2D.hpp"
#include "vandrel/geom/Rect.hpp"

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

struct ScrollComponentDef {
  std::shared_ptr<platform::DisplayObject> content;  // required: what scrolls
  std::optional<Rect> contentBounds;                 // required: the view, in the component's coordinates
  std::optional<Rect> interactiveRect;               // the touch area; without it the component takes no touches
  std::optional<Mask> mask;                          // clips the component
  std::optional<Point2D> maskPosition;               // where the mask's top-left corner goes; (0, 0) by default
  bool horizontal = true;
  bool vertical = true;
  bool useIOSScrollbars = false;

  // Raises "ScrollComponentDef: content required!", then "ScrollComponentDef: contentBounds required!".
  void validate() const;
};

}  // namespace vandrel::ui
