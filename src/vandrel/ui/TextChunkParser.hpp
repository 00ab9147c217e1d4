#pragma once
// Cuts mark-up into chunks: `font` elements (nesting) change the font (`name`), `size`, `align`, `url` and
// `color` ("#" and hexadecimal digits) of the text inside them, `br` breaks the line and `img` places a picture
// (`src`, with optional `align` and `url`). Other elements are ignored, instructions too; text is kept as the
// scanner reports it (character references undecoded). A `color` that is not "#" and hexadecimal digits and a
// `size` that is not a number are ignored.
#include <string_view>
#include <vector>

#include "vandrel/ui/TextChunk.hpp"
#include "vandrel/util/Stack.hpp"
#include "vandrel/xml/sax/ISAXListener.hpp"

namespace vandrel::ui {

class TextChunkParser final : public ISAXListener {
 public:
  TextChunkParser() = default;

  // The chunks of the text in order; `format` is the format outside every `font` element. Each call starts
  // afresh.
  [[nodiscard]] std::vector<TextChunk> parseHTMLText(std::string_view text, const TextFormat& format);

  void onElementStart(std::string_view name, const XMLAttributes& attributes) override;
  void onElementEnd(std::string_view name) override;
  void onText(std::string_view text) override;

 private:
  [[nodiscard]] TextFormat top() const;
  void append(TextChunk chunk, TextFormat format);

  Stack<TextFormat> formats_;
  std::vector<TextChunk> chunks_;
};

}  // namespace vandrel::ui
