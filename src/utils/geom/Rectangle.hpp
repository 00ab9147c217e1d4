#pragma once
// A record of x, y, width and height; what x and y mean is up to its user (in the run y points up and is the
// lower edge).
#include <string>

namespace game {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // "x=1, y=2, width=3, height=4".
  [[nodiscard]] std::string toString() const;
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace game
