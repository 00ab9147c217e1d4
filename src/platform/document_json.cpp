#include "platform/document_json.hpp"

namespace platform {

namespace {

// The deepest nesting of arrays and objects, counted outside strings, without recursion.
std::size_t nestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

DocumentJson parseDocumentJson(std::string_view text) {
  if (const std::size_t depth = nestingDepth(text); depth > kMaxDocumentJsonDepth) {
    return {nullptr, "it nests " + std::to_string(depth) + " deep, more than the " +
                         std::to_string(kMaxDocumentJsonDepth) + " any record file needs"};
  }
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return {nullptr, "it is not JSON"};
  return {std::move(value), std::nullopt};
}

}  // namespace platform
