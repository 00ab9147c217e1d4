#pragma once
// One piece of parsed mark-up: a run of text, a line break or a picture, with the text format in force there.
// Each chunk holds a format of its own.
#include <optional>
#include <string>

#include "vandrel/ui/TextChunkType.hpp"
#include "vandrel/ui/TextFormat.hpp"

namespace vandrel::ui {

struct TextChunk {
  explicit TextChunk(TextChunkType type_ = TextChunkType::TEXT) : type(type_) {}

  TextChunkType type;
  std::optional<std::string> text{};  // text chunks
  std::optional<TextFormat> textFormat{};
  std::optional<std::string> imageName{};  // image chunks with a `src`
};

}  // namespace vandrel::ui
