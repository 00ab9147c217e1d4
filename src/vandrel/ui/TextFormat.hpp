#pragma once
// How a piece of toolkit text is drawn: font, size, colour, alignment and an optional link.
#include <optional>
#include <string>

#include "vandrel/geom/Color.hpp"
#include "vandrel/ui/TextAlign.hpp"

namespace vandrel::ui {

struct TextFormat {
  std::string font{};  // "" is the platform's system font
  double size = 12;
  Color color{};  // white
  // One of the TextAlign values; mark-up may set any text, which then aligns left.
  std::string align{TextAlign::LEFT};
  std::optional<std::string> url{};

  // An independent copy: changing the copy's colour leaves this format alone.
  [[nodiscard]] TextFormat clone() const;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace vandrel::ui
