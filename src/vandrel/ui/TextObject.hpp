#pragma once
// The definition of a text label of a TextButton.
#include <optional>
#include <string>

namespace vandrel::ui {

struct TextObject {
  // A partial definition: the fields it holds replace those of a TextObject in initFrom.
  struct Fields {
    std::optional<std::string> text{};
    std::optional<double> size{};
    std::optional<std::string> font{};
    std::optional<int> r{}, g{}, b{};
    std::optional<std::string> align{};
    std::optional<std::string> verticalAlign{};
    std::optional<double> x{}, y{};
  };

  std::string text;
  double size = 16;
  std::string font;  // "" is the platform's system font
  int r = 255, g = 255, b = 255;
  std::string align = "center";          // "left", "center" or "right"
  std::string verticalAlign = "center";  // "top", "center" or "bottom"
  double x = 0, y = 0;                   // where the anchor goes in the view

  // Copies the fields the record holds; an absent record changes nothing.
  void initFrom(const Fields* fields);
  void initFrom(const Fields& fields) { initFrom(&fields); }
};

}  // namespace vandrel::ui
