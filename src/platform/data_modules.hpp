#pragma once
// Data modules: JSON files below the resource root reached by a dotted name. Dots separate folders and the
// last segment is the file name without ".json": "tracks.medieval" is tracks/medieval.json and
// "graphics.achievements.ss_achievements@2" is graphics/achievements/ss_achievements@2.json.
//
// A name is one or more non-empty segments of letters, digits, "_", "@" and "-", so it can never reach
// outside the resource root. A module is read once and the same value is returned afterwards; references
// stay valid for the registry's lifetime (put() on a loaded name replaces the value in place).
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class DataModules final {
 public:
  explicit DataModules(std::filesystem::path resourceDir);

  // The module; ContractError naming the module when the name is invalid or the module is missing or
  // malformed.
  const nlohmann::json& require(const std::string& name) const;
  // The protected load: the module, or nullptr with the reason in *error (when given); never raises.
  const nlohmann::json* tryLoad(const std::string& name, std::string* error = nullptr) const;
  // Whether the module loads (under protection).
  bool exists(const std::string& name) const;
  // Overrides a module in memory (per-test settings, local overrides); ContractError for an invalid name.
  void put(const std::string& name, nlohmann::json value);

  static bool isValidName(std::string_view name);
  // The file a valid name stands for, relative to the resource root.
  static std::filesystem::path relativePathOf(std::string_view name);
  [[nodiscard]] const std::filesystem::path& resourceDir() const { return resourceDir_; }

 private:
  std::filesystem::path resourceDir_;
  mutable std::map<std::string, nlohmann::json, std::less<>> cache_;
};

}  // namespace platform
