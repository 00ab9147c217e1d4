// The desktop shell: phone profiles, the platform name and the locale from the desktop's preferences.
#include "platform/sdl/sdl_shell.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SdlShellTest, ProfilesNameThePlatform) {
  struct Case {
    const char* option;
    std::optional<DeviceProfile> profile;
  };
  const Case cases[] = {{"desktop", DeviceProfile::Desktop},
                        {"android", DeviceProfile::Android},
                        {"iphone", DeviceProfile::IPhone},
                        {"Android", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(parseDeviceProfile(c.option), c.profile) << c.option;

  EXPECT_EQ(makeSdlShell(DeviceProfile::Android)->platformName(), "Android");
  EXPECT_EQ(makeSdlShell(DeviceProfile::IPhone)->platformName(), "iPhone OS");
#if defined(__linux__)
  EXPECT_EQ(makeSdlShell(DeviceProfile::Desktop)->platformName(), "Linux");
#endif
}

TEST(SdlShellTest, LocaleAndLanguageComeFromThePreferredLocale) {
  struct Case {
    const char* preferred;
    const char* locale;
    const char* language;
  };
  const Case cases[] = {{"de_DE", "de_DE", "de"}, {"en-GB,de", "en_GB", "en"}, {"fr", "fr", "fr"}};
  auto shell = makeSdlShell(DeviceProfile::Desktop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preferred);
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.preferred);
    EXPECT_EQ(shell->localeIdentifier(), c.locale);
    EXPECT_EQ(shell->language(), c.language);
  }
  SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

}  // namespace
}  // namespace platform
