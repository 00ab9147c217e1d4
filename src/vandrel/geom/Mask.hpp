#pragma once
// Holds a platform mask (the size of a group's rectangular clip) with the mask's width and height.
#include "platform/types.hpp"

namespace vandrel {

class Mask final {
 public:
  Mask(platform::Size mask, double width, double height) : mask_(mask), width_(width), height_(height) {}

  [[nodiscard]] const platform::Size& getVandraMask() const { return mask_; }
  [[nodiscard]] double getWidth() const { return width_; }
  [[nodiscard]] double getHeight() const { return height_; }

 private:
  platform::Size mask_;
  double width_;
  double height_;
};

}  // namespace vandrel
