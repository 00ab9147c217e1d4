/*
 * Loads settings, dogs and themes together into an object handed out as const, and keeps one in
 * AppController for catalogues(). Each call there asks serves() whether the held one still belongs
 * to the running platform and reads a new one if not.
 */
#include "game/Catalogues.hpp"

#include "core/AppController.hpp"
#include "platform/data_modules.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

namespace game {

Catalogues::Catalogues(Setup setup, std::vector<DogAttributes> dogs, std::vector<ThemeAttributes> themes)
    : setup_(std::move(setup)), dogs_(std::move(dogs)), themes_(std::move(themes)) {}

std::shared_ptr<const Catalogues> Catalogues::load(const platform::DataModules& modules,
                                                   const platform::Files& files) {
  // platform_ stays null on this path, which serves() takes as fitting every platform.
  return std::make_shared<const Catalogues>(loadSetup(modules, files), modules.read("dogs", readDogs),
                                            modules.read("themes", readThemes));
}

std::shared_ptr<const Catalogues> Catalogues::load(platform::Platform& platform) {
  // Created non-const so that the platform fields can still be set; the return converts it to
  // const.
  auto read = std::make_shared<Catalogues>(loadSetup(platform.data(), platform.files()),
                                           platform.data().read("dogs", readDogs),
                                           platform.data().read("themes", readThemes));
  read->platform_ = &platform;
  read->documentsDir_ = platform.files().documentsDir();
  return read;
}

SessionDefaults Catalogues::sessionDefaults() const {
  SessionDefaults d;
  // An empty catalogue leaves the initial value from SessionDefaults in place.
  if (!dogs_.empty()) d.firstDogId = dogs_.front().id;
  if (!themes_.empty()) d.firstThemeId = themes_.front().id;
  return d;
}

std::vector<std::string> Catalogues::themeIds() const {
  std::vector<std::string> ids;
  ids.reserve(themes_.size());
  for (const auto& t : themes_) ids.push_back(t.id);
  return ids;
}

bool Catalogues::serves(platform::Platform& platform) const {
  if (!platform_) return true;
  // The documents folder tells apart two platforms that happen to share an address one after the other.
  return platform_ == &platform && documentsDir_ == platform.files().documentsDir();
}

const Catalogues& catalogues() {
  std::shared_ptr<const Catalogues>& held = AppController::catalogues;
  platform::Platform& p = platform::current();
  // held refers to AppController::catalogues itself, so a reload replaces what the application
  // holds; references into the old object last only while another owner shares it.
  if (!held || !held->serves(p)) held = Catalogues::load(p);
  return *held;
}

}  // namespace game
