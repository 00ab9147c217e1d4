#include "platform/sdl/sdl_shell.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared
#define DOGRUN_DESKTOP_OPENER 1
#endif

namespace platform {

std::optional<DeviceProfile> parseDeviceProfile(const std::string& name) {
  if (name == "desktop") return DeviceProfile::Desktop;
  if (name == "android") return DeviceProfile::Android;
  if (name == "iphone") return DeviceProfile::IPhone;
  return std::nullopt;
}

std::string profilePlatformName(DeviceProfile profile) {
  switch (profile) {
    case DeviceProfile::Android:
      return "Android";
    case DeviceProfile::IPhone:
      return "iPhone OS";
    case DeviceProfile::Desktop:
      break;
  }
  const std::string host = SDL_GetPlatform();
  return host == "Windows" ? "Win" : host;
}

namespace {

struct Locale {
  std::string language;
  std::string country;
};

Locale preferredLocale() {
  Locale result{"en", "US"};
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return result;
  if (locales[0].language != nullptr && std::strlen(locales[0].language) > 0) {
    result.language = locales[0].language;
    result.country = locales[0].country != nullptr ? locales[0].country : "";
    // Some sources hand over a whole tag ("en-GB") as the language.
    if (const auto cut = result.language.find_first_of("-_"); cut != std::string::npos) {
      if (result.country.empty()) result.country = result.language.substr(cut + 1);
      result.language.resize(cut);
    }
  }
  SDL_free(locales);
  return result;
}

#if defined(DOGRUN_DESKTOP_OPENER)
// SDL_OpenURL hands the address to xdg-open two processes away and answers success whatever becomes of it, so a
// desktop without the opener or without a browser would show nothing at all. The opener is started here and
// waited for beside the game: one that cannot start is a failure at once; one that ends unsuccessfully (no
// browser) is told on standard error when it ends.
bool openOnTheDesktop(const std::string& url) {
  char opener[] = "xdg-open";
  std::string address = url;
  char* argv[] = {opener, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid, url] {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "system: the page %s did not open: the desktop's opener (xdg-open) failed\n",
                   url.c_str());
    }
  }).detach();
  return true;
}
#else
bool openOnTheDesktop(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
#endif

class SdlShell final : public Shell {
 public:
  SdlShell(DeviceProfile profile, std::filesystem::path urlRecord)
      : platformName_(profilePlatformName(profile)), urlRecord_(std::move(urlRecord)) {}

  bool openURL(const std::string& url) override {
    if (urlRecord_.empty()) return openOnTheDesktop(url);
    std::ofstream out(urlRecord_, std::ios::binary | std::ios::app);
    out << url << '\n';
    return static_cast<bool>(out);
  }
  void hideStatusBar() override {}
  std::string platformName() override { return platformName_; }
  std::string localeIdentifier() override {
    const Locale l = preferredLocale();
    return l.country.empty() ? l.language : l.language + "_" + l.country;
  }
  std::string language() override { return preferredLocale().language; }

 private:
  std::string platformName_;
  std::filesystem::path urlRecord_;  // empty: URLs open in the browser
};

}  // namespace

std::unique_ptr<Shell> makeSdlShell(DeviceProfile profile, std::filesystem::path urlRecord) {
  return std::make_unique<SdlShell>(profile, std::move(urlRecord));
}

std::optional<std::filesystem::path> userDataFolder(const std::string& organisation, const std::string& app) {
  char* path = SDL_GetPrefPath(organisation.c_str(), app.c_str());
  if (path == nullptr) return std::nullopt;
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace platform
