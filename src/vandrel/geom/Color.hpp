#pragma once
// An RGBA colour, each component a number from 0 to 255 (255 is opaque for `a`).
#include <string_view>

#include "platform/types.hpp"

namespace vandrel {

struct Color {
  double r = 255;
  double g = 255;
  double b = 255;
  double a = 255;

  // `new`: absent components are 255, so Color{} is opaque white and Color{10, 20} is (10, 20, 255, 255).
  Color() = default;
  Color(double red, double green = 255, double blue = 255,
        double alpha = 255)  // NOLINT(google-explicit-constructor)
      : r(red), g(green), b(blue), a(alpha) {}

  [[nodiscard]] Color clone() const { return *this; }
  // 0xRRGGBB, alpha 255.
  static Color newFromNumber(double number);
  // "#" followed by hexadecimal digits, read as newFromNumber reads its number: "#FF8000" is (255, 128, 0, 255).
  // Any other text is a contract error.
  static Color newFromHTML(std::string_view text);

  // The platform's form (channels 0..1).
  [[nodiscard]] platform::Color toPlatform() const;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace vandrel
