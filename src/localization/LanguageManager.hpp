#pragma once
// Which language folder the game uses: the player's choice from the tools dialog (the session's `language`),
// else the device's locale, else its language code, else the locale table's default.
#include <string>

namespace game::LanguageManager {

// "en" or "de" with the shipped table.
std::string getLanguageDir();
// Takes "en_GB", "en_US" or "de": stores it in the session (and writes the record), points the resource manager
// at the resulting folder and reloads the achievement definitions. What is already shown stays as it is.
void setLanguage(const std::string& id);

}  // namespace game::LanguageManager
