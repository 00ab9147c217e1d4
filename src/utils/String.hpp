#pragma once
// Splitting and joining of texts.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::String {

// The pieces between literal separators, empty pieces included, the text after the last separator last; a text
// without the separator gives itself as the one piece. With a maximum m of 1 or more at most m pieces: when
// the text holds m separators or more, the first m pieces and nothing of the rest. An empty separator is a
// contract error.
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               std::optional<int> maximum = std::nullopt);
// The texts joined by the separator; "" for an empty list.
std::string chain(std::span<const std::string> list, std::string_view separator);

}  // namespace game::String
