#pragma once
// The interface of a text layout: lays a text out in a new display group.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/group.hpp"
#include "vandrel/core/Callable.hpp"
#include "vandrel/ui/TextFormat.hpp"

namespace vandrel::ui {

// Makes the picture of an `img` element from its image name (absent when the element has no `src`); it may
// answer nullptr when it has no picture of that name.
using ImageFactory = Callable<std::shared_ptr<platform::DisplayObject>(const std::optional<std::string>&)>;
using ImageFactoryPtr = std::shared_ptr<const ImageFactory>;

class ITextLayoutFactory {
 public:
  virtual ~ITextLayoutFactory() = default;
  // A new group holding the laid-out text, its top-left corner at its origin. The width is the width lines
  // wrap at; a height above 0 limits the lines a layout that honours it keeps.
  [[nodiscard]] virtual std::shared_ptr<platform::Group> buildTextLayout(double width, double height,
                                                                         std::string_view text,
                                                                         const TextFormat& format,
                                                                         const ImageFactoryPtr& imageFactory) = 0;

 protected:
  ITextLayoutFactory() = default;
};

}  // namespace vandrel::ui
