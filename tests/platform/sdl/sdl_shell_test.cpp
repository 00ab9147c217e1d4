// The desktop shell: phone profiles, the platform name, the locale from the desktop's preferences, and pages
// the desktop cannot open.
#include "platform/sdl/sdl_shell.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/temp_dir.hpp"

namespace platform {
namespace {

// Names are matched exactly, so "Android" with a capital letter and the empty name give no profile
// rather than a default one.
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

// The first entry of the preferred list decides: "en-GB,de" gives the locale "en_GB", with the
// hyphen turned into an underscore, and the language "en" before it. "fr" has no country, so both
// answers are "fr".
TEST(SdlShellTest, LocaleAndLanguageComeFromThePreferredLocale) {
  struct Case {
    const char* preferred;
    const char* locale;
    const char* language;
  };
  const Case cases[] = {{"de_DE", "de_DE", "de"}, {"en-GB,de", "en_GB", "en"}, {"fr", "fr", "fr"}};
  // One shell serves all rows, so the test passes only if the preference is read again at each
  // question.
  auto shell = makeSdlShell(DeviceProfile::Desktop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preferred);
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.preferred);
    EXPECT_EQ(shell->localeIdentifier(), c.locale);
    EXPECT_EQ(shell->language(), c.language);
  }
  // The hint belongs to the whole process and would otherwise reach later tests.
  SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

#if defined(__linux__)
// Without an opener the page fails at once; an opener that finds no browser is told on standard error.
TEST(SdlShellTest, APageTheDesktopCannotOpenIsNotASilentSuccess) {
  const testsupport::TempDir bin("opener");
  const char* const oldPath = std::getenv("PATH");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string path = oldPath != nullptr ? oldPath : "";
  ::setenv("PATH", bin.path().c_str(), 1);
  auto shell = makeSdlShell(DeviceProfile::Desktop);
  EXPECT_FALSE(shell->openURL("https://example.org/nowhere"));

  const auto opener = bin.path() / "xdg-open";
  // The script gets by with the shell's built-in echo, since PATH holds nothing but this folder.
  // It notes its first argument in "asked" and exits with 3 to play a failing opener.
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > \"" << (bin.path() / "asked").string() << "\"\nexit 3\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const auto log = bin.path() / "stderr.txt";
  std::fflush(stderr);
  const int saved = ::dup(2);
  std::FILE* sink = std::fopen(log.c_str(), "w");
  ::dup2(::fileno(sink), 2);
  // The call succeeds because the opener was started; its exit code comes later and shows up only
  // as the message awaited below.
  EXPECT_TRUE(shell->openURL("https://example.org/page"));
  const std::string expected =
      "system: the page https://example.org/page did not open: the desktop's opener (xdg-open) failed\n";
  std::string told;
  // Waits at most 200 × 50 ms = 10 seconds and stops as soon as the whole message is there. The
  // file is opened afresh each round to read it from its start.
  for (int i = 0; i < 200 && told != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(log);
    told.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Standard error and PATH are put back before the results are compared, so a mismatch is
  // reported with the process in its usual state.
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(sink);
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(told, expected);
  std::ifstream asked(bin.path() / "asked");
  std::string url;
  std::getline(asked, url);
  EXPECT_EQ(url, "https://example.org/page");
}
#endif

}  // namespace
}  // namespace platform
