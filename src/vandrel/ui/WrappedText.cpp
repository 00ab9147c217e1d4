/*
 * Builds a group of wrapped text lines, settling every default before the work starts. The
 * resolved font, size and width go to TextWrapper::wrap, and its lines are then inserted into the
 * new group with the same font and size, so measuring and drawing agree. The text-size overload
 * only parses its size and hands over to the other one.
 */
#include "vandrel/ui/WrappedText.hpp"

#include <utility>

#include "platform/display_config.hpp"
#include "platform/platform.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/ui/TextWrapper.hpp"

namespace vandrel::ui {

namespace {

constexpr double kDefaultSize = 12;

double stageWidth() {
  // Without a current platform the width comes from a default-constructed display configuration,
  // so the fallback works before one exists.
  if (platform::hasCurrent()) return platform::current().options().display.contentWidth;
  return platform::DisplayConfig{}.contentWidth;
}

}  // namespace

std::shared_ptr<WrappedText> WrappedText::create(std::string_view text, std::optional<std::string> font,
                                                 std::optional<double> size, std::optional<Rgb> color,
                                                 std::optional<double> width) {
  const std::string fontName = font.value_or("");
  const double fontSize = size.value_or(kDefaultSize);
  const Rgb rgb = color.value_or(Rgb{255, 255, 255});
  const auto lines = TextWrapper::wrap(text, fontName, fontSize, width.value_or(stageWidth()));
  auto result = std::make_shared<WrappedText>(Token{});
  // Channels go from 0–255 to 0–1, so 51 becomes 0.2; out-of-range values are not clamped here.
  const platform::Color drawn{static_cast<float>(rgb[0] / 255), static_cast<float>(rgb[1] / 255),
                              static_cast<float>(rgb[2] / 255), 1};
  TextWrapper::insertLines(*result, lines, fontName, fontSize, drawn);
  result->setReferencePoint(platform::ReferencePoint::TopLeft);
  return result;
}

std::shared_ptr<WrappedText> WrappedText::create(std::string_view text, std::optional<std::string> font,
                                                 std::string_view size, std::optional<Rgb> color,
                                                 std::optional<double> width) {
  return create(text, std::move(font), parseNumber(size), color, width);
}

}  // namespace vandrel::ui
