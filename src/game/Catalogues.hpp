#pragma once
// The settings and the dog and theme catalogues, read once at start-up and held by the application
// (`AppController::catalogues`) for the life of the program; nothing re-reads them.
#include <filesystem>
#include <memory>
#include <vector>

#include "core/SessionLine.hpp"
#include "core/Setup.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"

namespace platform {
class DataModules;
class Files;
class Platform;
}  // namespace platform

namespace game {

class Catalogues final {
 public:
  // Reads `setup` (with the local secrets), `dogs` and `themes`; ContractError for a module that is not
  // complete.
  static std::shared_ptr<const Catalogues> load(const platform::DataModules& modules,
                                                const platform::Files& files);
  // The same from the platform's modules and files, remembering which platform they came from.
  static std::shared_ptr<const Catalogues> load(platform::Platform& platform);

  [[nodiscard]] const Setup& setup() const { return setup_; }
  [[nodiscard]] const std::vector<DogAttributes>& dogs() const { return dogs_; }
  [[nodiscard]] const std::vector<ThemeAttributes>& themes() const { return themes_; }
  // The ids the session falls back to: the first dog and the first theme.
  [[nodiscard]] SessionDefaults sessionDefaults() const;
  [[nodiscard]] std::vector<std::string> themeIds() const;

  // Whether these serve `platform`: read from it, or given without a platform (a test's own settings).
  [[nodiscard]] bool serves(platform::Platform& platform) const;

  Catalogues(Setup setup, std::vector<DogAttributes> dogs, std::vector<ThemeAttributes> themes);

 private:
  Setup setup_;
  std::vector<DogAttributes> dogs_;
  std::vector<ThemeAttributes> themes_;
  const platform::Platform* platform_ = nullptr;
  std::filesystem::path documentsDir_;
};

// What the application holds: the catalogues start-up read from the running platform. When start-up has not
// read them (a test that builds only part of the game), the first use reads and holds them.
const Catalogues& catalogues();

}  // namespace game
