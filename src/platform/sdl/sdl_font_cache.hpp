#pragma once
// The TrueType fonts below a resource root, opened per pixel size and kept for the sizes in use; shared by the
// text textures of a window's render backends and its text measurer.
#include <SDL_ttf.h>

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/sdl/sdl_subsystem.hpp"

namespace platform {

// The font table: "" (the system font) is <res>/fonts/system.ttf, any other name N is <res>/fonts/N.ttf.
std::filesystem::path fontFilePath(const std::filesystem::path& resourceDir, const std::string& font);
// The file a font name is drawn with: its own, else the system font; nullopt when neither exists.
std::optional<std::filesystem::path> resolveFontFile(const std::filesystem::path& resourceDir,
                                                     const std::string& font);

// The whole pixel size a text of `size` content units is drawn at under `scale`: at least 1, and at most
// kMaxFontPixelSize (a size from mark-up can be any number; NaN gives 1).
inline constexpr int kMaxFontPixelSize = 2048;
int fontPixelSize(double size, double scale);

class SdlFontCache final {
 public:
  explicit SdlFontCache(std::filesystem::path resourceDir);
  ~SdlFontCache();
  SdlFontCache(const SdlFontCache&) = delete;
  SdlFontCache& operator=(const SdlFontCache&) = delete;

  [[nodiscard]] const std::filesystem::path& resourceDir() const { return resourceDir_; }
  // The font at `pixelSize`; nullptr when it has no usable file (remembered, and said once per name on stderr).
  // Valid until the next call: only the kKeptFonts (name, size) pairs asked for last stay open, so a window
  // resized again and again does not keep every size it ever drew at.
  TTF_Font* font(const std::string& name, int pixelSize);
  static constexpr std::size_t kKeptFonts = 16;
  [[nodiscard]] std::size_t openFonts() const { return fonts_.size(); }

 private:
  struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };

  TtfSession ttf_;  // outlives the fonts
  std::filesystem::path resourceDir_;
  using Key = std::pair<std::string, int>;
  struct Entry {
    std::unique_ptr<TTF_Font, FontDeleter> font;
    std::list<Key>::iterator recent;
  };
  std::map<Key, Entry> fonts_;
  std::list<Key> recent_;  // most recently asked first
  std::set<std::string> reported_;
};

}  // namespace platform
