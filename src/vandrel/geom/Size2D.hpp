#pragma once
// A size record; `Size2D{width, height}` is its `new`.
namespace vandrel {

struct Size2D {
  double width = 0;
  double height = 0;

  friend bool operator==(const Size2D&, const Size2D&) = default;
};

}  // namespace vandrel
