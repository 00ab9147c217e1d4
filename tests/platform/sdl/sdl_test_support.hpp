#pragma once
// Helpers of the window tests: SDL's offscreen video driver and dummy audio, a temporary resource root with
// picture and font fixtures, and pixel reads from saved PNG files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace sdltest {

// Runs the window tests without a display or a sound card, also when the executable is started by hand.
inline void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Each channel within `tolerance` of the expected one.
inline ::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance = 3) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture read back as RGBA32.
class Picture {
 public:
  static Picture load(const std::filesystem::path& file) {
    Picture p;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (loaded) p.surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return p;
  }
  [[nodiscard]] bool valid() const { return surface_ != nullptr; }
  [[nodiscard]] int width() const { return surface_->w; }
  [[nodiscard]] int height() const { return surface_->h; }
  [[nodiscard]] Rgb at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* px = row + x * 4;
    return {px[0], px[1], px[2]};
  }

 private:
  SurfacePtr surface_;
};

// A fresh folder below the system's temporary folder, removed with its contents at the end (kept when
// KEEP_SHOTS is set, to look at the screenshots).
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? info->name() : "sdl";
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised test names
    }
    path_ = std::filesystem::temp_directory_path() /
            ("dogrun_sdl_" + name + "_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    if (!std::getenv("KEEP_SHOTS")) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Fill {
  int x, y, w, h;
  Rgb color;
};

// Writes an opaque PNG of w × h pixels: black, then the fills in order.
inline void writePng(const std::filesystem::path& file, int w, int h, const std::vector<Fill>& fills) {
  std::filesystem::create_directories(file.parent_path());
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(s) << SDL_GetError();
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  for (const Fill& f : fills) {
    SDL_Rect r{f.x, f.y, f.w, f.h};
    SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, f.color.r, f.color.g, f.color.b, 255));
  }
  ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
}

// A TrueType font for the fixtures: the one the build installs for the game, else Debian's DejaVu Sans.
inline std::optional<std::filesystem::path> fixtureFont() {
  const std::filesystem::path candidates[] = {
      std::filesystem::path(DOGRUN_RES_DIR) / "fonts" / "system.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const auto& c : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return std::nullopt;
}

// Under CI (CI=true) a missing fixture is a broken machine, not a reason to skip: the check must run there.
inline bool underCI() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace sdltest

// Skips the test outside CI and fails it under CI.
#define SDLTEST_SKIP_OUTSIDE_CI(reason)                                   \
  do {                                                                    \
    if (sdltest::underCI()) FAIL() << (reason) << " (required under CI)"; \
    GTEST_SKIP() << (reason);                                             \
  } while (false)
