#pragma once
// UTF-8 text counted by code points. Malformed bytes are not checked: every byte that is not a continuation
// byte starts a code point.
#include <cstddef>
#include <string_view>

namespace platform {

inline bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

inline std::size_t utf8CodePointCount(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += isUtf8Continuation(c) ? 0 : 1;
  return n;
}

// The bytes of the code point starting at `at` (at least 1, never past the end).
inline std::size_t utf8CodePointLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && isUtf8Continuation(text[end])) ++end;
  return end - at;
}

}  // namespace platform
