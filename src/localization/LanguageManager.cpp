/*
 * Picks the folder of localized resources and switches it while the game runs. A stored choice or
 * the device's locale is looked up first among the full locales, then among the languages, and the
 * table's default closes the chain. A change of language runs through the session, because the
 * folder is worked out from what is stored there.
 */
#include "localization/LanguageManager.hpp"

#include <nlohmann/json.hpp>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "game/AchievementPanel.hpp"
#include "localization/ResourceManager.hpp"
#include "net/GameNetworkController.hpp"
#include "platform/data_modules.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"

namespace game::LanguageManager {

namespace {

// A missing section, a missing id and a value of the wrong type all give nothing, so the caller
// simply tries its next source.
std::optional<std::string> lookUp(const nlohmann::json& table, const char* key, const std::string& id) {
  const auto section = table.find(key);
  if (section == table.end() || !section->is_object()) return std::nullopt;
  const auto it = section->find(id);
  if (it == section->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string getLanguageDir() {
  auto& p = platform::current();
  const nlohmann::json& table = p.data().require(kLocalizationModule);
  const std::string fallback = p.data().read(
      kLocalizationModule, [](const nlohmann::json& t) { return t.at("default").get<std::string>(); });
  if (Session::language) {
    if (auto folder = lookUp(table, "supportedLocales", *Session::language)) return *folder;
    if (auto folder = lookUp(table, "supportedLanguages", *Session::language)) return *folder;
    // A stored choice that matches neither section ends at the default; the device's own locale is
    // not consulted.
    return fallback;
  }
  // On Android "de_AT" is tried whole, then as "de"; a locale without an underscore is kept whole,
  // since substr then runs to the end.
  const std::string locale = p.system().localeIdentifier();
  if (auto folder = lookUp(table, "supportedLocales", locale)) return *folder;
  // On Android the code is the locale's language; elsewhere the user interface's language.
  const std::string code =
      p.system().platformName() == "Android" ? locale.substr(0, locale.find('_')) : p.system().language();
  if (auto folder = lookUp(table, "supportedLanguages", code)) return *folder;
  return fallback;
}

void setLanguage(const std::string& id) {
  // The order matters: getLanguageDir reads the session, and the resource manager must point at
  // the new folder before the achievements are reloaded.
  Session::language = id;
  Session::storeSession();
  AppController::resourceManager->setLanguageDirectory(getLanguageDir());
  GameNetworkController::reloadAchievementsDef();
  // The banner was built in the language of the start; its bar carries words too.
  if (const auto& banner = GameNetworkController::achievementPanel()) banner->reskin();
}

}  // namespace game::LanguageManager
