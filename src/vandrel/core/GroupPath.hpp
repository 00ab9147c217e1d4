#pragma once
// Dotted group paths of the framework's registries (actions, listeners, objects). A path is a text of levels
// joined by "."; an absent path names the root group. A group is keyed by "key" followed directly by its
// path ("key" alone for the root). A recursive selection takes the path's own group and every group whose key
// begins with the path's key followed by ".": the path ui selects ui, ui.menu and ui.menu.top, not uix.
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

using GroupPath = std::optional<std::string>;

class GroupKeys final {
 public:
  static constexpr std::string_view kPrefix = "key";
  static constexpr std::string_view kSeparator = ".";

  static std::string keyOf(const GroupPath& path) {
    std::string key(kPrefix);
    if (path) key += *path;
    return key;
  }
  // Whether the group of `groupKey` belongs to the selection made from `pathKey`.
  static bool selects(std::string_view pathKey, std::string_view groupKey, bool recursive) {
    if (groupKey == pathKey) return true;
    if (!recursive) return false;
    return groupKey.starts_with(pathKey) && groupKey.substr(pathKey.size()).starts_with(kSeparator);
  }
};

}  // namespace vandrel
