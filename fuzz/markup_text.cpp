// The toolkit's text over any bytes, with the fixed text metrics: the mark-up chunk parser and layout, the
// plain layout and the placeholder filter. The mark-up layout's lines of text alone fit the width unless they
// hold a single run, and lines below a height are dropped; plain lines fit unless they hold a single word;
// a filled text holds no placeholder, and filling either ends or stops with the filter's own error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_checks.hpp"
#include "platform/contract_error.hpp"
#include "platform/rect.hpp"
#include "platform/text.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/ui/BasicTextLayoutFactory.hpp"
#include "vandrel/ui/HTMLTextLayoutFactory.hpp"
#include "vandrel/ui/TextChunkParser.hpp"
#include "vandrel/ui/TextFilter.hpp"
#include "vandrel/ui/TextWrapper.hpp"

namespace {

using fuzzchecks::check;
using vandrel::ui::TextFormat;

constexpr double kWidth = 200;
constexpr double kSlack = 1e-6;

// Pictures for every name but "none", for which the factory gives nothing.
vandrel::ui::ImageFactoryPtr pictures() {
  return vandrel::GeneralFunction<std::shared_ptr<platform::DisplayObject>(
      const std::optional<std::string>&)>::create([](const std::optional<std::string>& name)
                                                      -> std::shared_ptr<platform::DisplayObject> {
    if (name == "none") return nullptr;
    return platform::Rect::create(0, 0, 30, 20);
  });
}

void checkMarkup(std::string_view input, double height) {
  const TextFormat format{.size = 12};
  const auto chunks = vandrel::ui::TextChunkParser().parseHTMLText(input, format);
  check(chunks.size() <= input.size());
  bool positiveSizes = true;
  for (const auto& chunk : chunks) {
    check(chunk.textFormat.has_value());
    if (chunk.type == vandrel::ui::TextChunkType::TEXT) check(chunk.text.has_value() && !chunk.text->empty());
    positiveSizes = positiveSizes && chunk.textFormat->size > 0;
  }

  const auto layout =
      vandrel::ui::HTMLTextLayoutFactory().buildTextLayout(kWidth, height, input, format, pictures());
  check(layout->numChildren() >= 1);
  for (int i = 1; i < layout->numChildren(); ++i) {
    const auto line = layout->child(i);
    const auto* group = line->asGroup();
    check(group != nullptr);
    const auto bounds = line->contentBounds();
    if (!bounds) continue;
    if (height > 0) check(bounds->yMax <= height + kSlack);
    int texts = 0;
    bool pictured = false;
    for (const auto& object : group->children()) {
      if (dynamic_cast<const platform::Text*>(object.get()) != nullptr) ++texts;
      if (dynamic_cast<const platform::Rect*>(object.get()) != nullptr && object->isVisible()) pictured = true;
    }
    if (positiveSizes && !pictured && texts > 1) check(bounds->width() <= kWidth + kSlack);
  }
}

void checkPlain(std::string_view input) {
  const auto layout =
      vandrel::ui::BasicTextLayoutFactory().buildTextLayout(kWidth, 0, input, TextFormat{.size = 12}, nullptr);
  check(layout->numChildren() == 2);
  const auto* lines = layout->child(1)->asGroup();
  check(lines != nullptr);
  for (const auto& object : lines->children()) {
    const auto* text = dynamic_cast<const platform::Text*>(object.get());
    check(text != nullptr);
    if (text->width() > kWidth + kSlack) check(vandrel::ui::TextWrapper::words(text->text()).size() <= 1);
  }
}

void checkFilter(std::string_view input) {
  const vandrel::ui::TextFilter filter(
      vandrel::GeneralFunction<std::optional<std::string>(const std::string&)>::create(
          [](const std::string& name) -> std::optional<std::string> { return "[" + name + "]"; }));
  try {
    const std::string filled = filter.replaceText(input);
    check(filter.replaceText(filled) == filled);
  } catch (const platform::ContractError&) {
    // More placeholders than the filter fills in one text.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    vandrel::ConsoleOutput::swapSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first byte picks a height limit: none, or 1 to 255 units.
  checkMarkup(input, size > 0 ? static_cast<double>(data[0]) : 0);
  checkPlain(input);
  checkFilter(input);
  return 0;
}
