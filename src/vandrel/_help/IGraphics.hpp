#pragma once
// Sample interface of the framework's class idiom: an interface lists operations with empty bodies; a class
// conforms by offering them.
#include "platform/display.hpp"

namespace vandrel::help {

class IGraphics {
 public:
  virtual ~IGraphics() = default;
  [[nodiscard]] virtual double getArea() const = 0;
  virtual void drawTo(platform::Group& group) const = 0;

 protected:
  IGraphics() = default;
};

}  // namespace vandrel::help
