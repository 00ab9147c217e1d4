#pragma once
// The localized resources of the language in use: its achievement definitions, its localized setup and its
// images sized from its image-size table. Wherever the current language lacks something, the default language
// (the locale table's `default`) serves it.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace game {

inline constexpr const char* kLocalizationModule = "graphics_localized.localization";
inline constexpr const char* kLocalizedRoot = "graphics_localized";

class ResourceManager final {
 public:
  // Reads the default folder from the locale table; ContractError when the table cannot be loaded.
  ResourceManager();

  void setLanguageDirectory(std::string folder);
  // The folder in use; nothing before the first setLanguageDirectory.
  [[nodiscard]] const std::optional<std::string>& languageDirectory() const { return current_; }
  [[nodiscard]] const std::string& defaultDirectory() const { return default_; }

  // The module of the current folder, else of the default folder (the fall-back told on the error console);
  // ContractError naming the file when the default's does not load or is not an object (a fault of the
  // shipped data). The same table comes back on every call for one language.
  [[nodiscard]] const nlohmann::json& getAchievementDef() const;
  [[nodiscard]] const nlohmann::json& getLocalizedSetup() const;

  // A new image for a path beginning "graphics/", at its size in the current language's table (else the
  // default's), from the current folder's file (else the default's). A path that no table lists, or whose file
  // neither folder holds, is logged as an error and a visible placeholder of the size (64 × 64 without one)
  // comes back instead (named "missing:" and the path), so a fault in the data never stops the game.
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> getImage(std::string_view path) const;

 private:
  struct ImageSize {
    double width = 0, height = 0;
  };
  [[nodiscard]] const nlohmann::json& localizedModule(std::string_view leaf) const;
  [[nodiscard]] std::optional<ImageSize> imageSize(std::string_view path) const;
  [[nodiscard]] std::string folder() const { return current_.value_or(default_); }
  // Tells the error console once per module why `wanted` could not be used and what is done instead.
  void reportFallback(const std::string& wanted, const std::string& why, const std::string& instead) const;

  std::optional<std::string> current_;
  std::string default_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace game
