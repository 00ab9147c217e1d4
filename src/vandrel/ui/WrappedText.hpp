#pragma once
// A display group of wrapped lines: the text wrapped at the width, the lines neither trimmed nor aligned (their
// left edges at 0), the group's reference point at its top-left corner.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/group.hpp"

namespace vandrel::ui {

class WrappedText final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Red, green and blue, 0 to 255.
  using Rgb = std::array<double, 3>;

  // The font defaults to the system font, the size to 12, the colour to white and the width to the stage's.
  static std::shared_ptr<WrappedText> create(std::string_view text, std::optional<std::string> font = std::nullopt,
                                             std::optional<double> size = std::nullopt,
                                             std::optional<Rgb> color = std::nullopt,
                                             std::optional<double> width = std::nullopt);
  // A size given as text is read as a number; a text that is none gives the default size.
  static std::shared_ptr<WrappedText> create(std::string_view text, std::optional<std::string> font,
                                             std::string_view size, std::optional<Rgb> color = std::nullopt,
                                             std::optional<double> width = std::nullopt);
  explicit WrappedText(Token) {}
};

}  // namespace vandrel::ui
