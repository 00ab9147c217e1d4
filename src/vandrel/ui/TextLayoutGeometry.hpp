#pragma once
// Placement of laid-out text objects by their bounds in their parent's coordinates, whatever their reference
// point, and the invisible tap areas that open a text's link.
#include <memory>
#include <optional>
#include <string>

#include "platform/display_object.hpp"
#include "platform/rect.hpp"

namespace vandrel::ui {

class TextLayoutGeometry final {
 public:
  // The object's bounds in its parent's coordinates (its own transform applied); nullopt when it has none.
  static std::optional<platform::Bounds> boundsInParent(const platform::DisplayObject& object);
  // Moves the object so that the top-left corner of its bounds in its parent lies at (left, top); an object
  // without bounds gets its origin there.
  static void moveTopLeftTo(platform::DisplayObject& object, double left, double top);
  // An invisible rectangle over `area` that still receives touches; a tap on it opens `url` in the platform's
  // browser and is consumed.
  static std::shared_ptr<platform::Rect> linkArea(const platform::Bounds& area, std::string url);
};

}  // namespace vandrel::ui
