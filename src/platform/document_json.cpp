/*
 * Measures how deep a text nests, then parses it, and reports either failure as a reason rather
 * than an exception.
 */
#include "platform/document_json.hpp"

#include "platform/data_modules.hpp"

namespace platform {

DocumentJson parseDocumentJson(std::string_view text) {
  if (const std::size_t depth = jsonNestingDepth(text); depth > kMaxDocumentJsonDepth) {
    return {nullptr, "it nests " + std::to_string(depth) + " deep, more than the " +
                         std::to_string(kMaxDocumentJsonDepth) + " any record file needs"};
  }
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return {nullptr, "it is not JSON"};
  // The JSON text null also ends here with a null value, so damage alone tells failure.
  return {std::move(value), std::nullopt};
}

}  // namespace platform
