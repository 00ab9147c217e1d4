#pragma once
// The kinds of piece the mark-up parser cuts a text into.
#include <string_view>

namespace vandrel::ui {

enum class TextChunkType { TEXT, NEW_LINE, IMAGE };

// "text", "newLine" or "image".
constexpr std::string_view toString(TextChunkType type) {
  switch (type) {
    case TextChunkType::TEXT:
      return "text";
    case TextChunkType::NEW_LINE:
      return "newLine";
    case TextChunkType::IMAGE:
      break;
  }
  return "image";
}

}  // namespace vandrel::ui
