#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks.
//
// Decoding is strict: the input length is a multiple of four, only alphabet characters appear before the
// padding, at most two "=" end the text, and the bits the padding leaves over are zero. Whitespace (line
// breaks included) is invalid input, so each text has exactly one encoding and a damaged file is noticed.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string base64Encode(std::string_view bytes);
// nullopt when the text is not valid Base64 as described above; "" decodes to "".
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace platform
