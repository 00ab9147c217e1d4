#pragma once
// The reader of the player's JSON files (the local services' records): bounded in nesting, so that neither the
// parser nor the writer that later dumps what was read can run out of stack on a crafted file.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Far above any real file (those nest three deep).
inline constexpr std::size_t kMaxDocumentJsonDepth = 32;

struct DocumentJson {
  nlohmann::json value;
  // Why the text is damaged (not JSON, or nested deeper than kMaxDocumentJsonDepth); then `value` is null.
  std::optional<std::string> damage;
};

DocumentJson parseDocumentJson(std::string_view text);

}  // namespace platform
