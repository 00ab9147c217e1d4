#pragma once
// Data modules: JSON files below the resource root reached by a dotted name. Dots separate folders and the
// last segment is the file name without ".json": "tracks.medieval" is tracks/medieval.json and
// "graphics.achievements.ss_achievements@2" is graphics/achievements/ss_achievements@2.json.
//
// A name is one or more non-empty segments of letters, digits, "_", "@" and "-", so it can never reach
// outside the resource root. A module is read once and the same value is returned afterwards; references
// stay valid for the registry's lifetime (put() on a loaded name replaces the value in place).
#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

// The deepest nesting of arrays and objects a module may have; the shipped ones stay below ten. A deeper file
// is refused before it is parsed, so that no walk over the tree (a copy, a comparison, a dump) recurses
// without bound.
inline constexpr std::size_t kMaxModuleDepth = 64;

// The deepest nesting of arrays and objects in JSON text (brackets inside strings do not count), and whether
// it stays within `limit`. Linear in the text and without recursion; text that is not JSON may pass, the
// parser judges it.
std::size_t jsonNestingDepth(std::string_view text);
bool jsonNestingWithin(std::string_view text, std::size_t limit);

class DataModules final {
 public:
  explicit DataModules(std::filesystem::path resourceDir);

  // The module; ContractError naming the module when the name is invalid or the module is missing or
  // malformed.
  const nlohmann::json& require(const std::string& name) const;
  // The protected load: the module, or nullptr with the reason in *error (when given); never raises.
  const nlohmann::json* tryLoad(const std::string& name, std::string* error = nullptr) const;
  // What `reader` makes of the module. The module's own failures come as from require(); a ContractError or a
  // JSON error the reader raises comes back as a ContractError naming the module's file and the fault.
  template <class Reader>
  decltype(auto) read(const std::string& name, Reader&& reader) const {
    const nlohmann::json& module = require(name);
    try {
      return std::forward<Reader>(reader)(module);
    } catch (const ContractError& e) {
      throw ContractError(errors::moduleUnusable(name, fileOf(name), e.what()));
    } catch (const nlohmann::json::exception& e) {
      throw ContractError(errors::moduleUnusable(name, fileOf(name), e.what()));
    }
  }
  // Whether the module loads (under protection).
  bool exists(const std::string& name) const;
  // Overrides a module in memory (per-test settings, local overrides); ContractError for an invalid name.
  void put(const std::string& name, nlohmann::json value);

  static bool isValidName(std::string_view name);
  // The file a valid name stands for, relative to the resource root.
  static std::filesystem::path relativePathOf(std::string_view name);
  [[nodiscard]] const std::filesystem::path& resourceDir() const { return resourceDir_; }
  // The file of a valid name below the resource root, as messages name it.
  [[nodiscard]] std::string fileOf(std::string_view name) const;

 private:
  std::filesystem::path resourceDir_;
  mutable std::map<std::string, nlohmann::json, std::less<>> cache_;
};

}  // namespace platform
