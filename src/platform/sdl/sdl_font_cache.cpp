/*
 * Turns a font name and a scaled size into an open TTF_Font, falling back to the system font when
 * the name's own file does not serve. The map finds an entry by name and pixel size, while the
 * list orders the same keys by last use to pick which one to drop. Both must change together,
 * since each entry holds an iterator to its list node.
 */
#include "platform/sdl/sdl_font_cache.hpp"

#include <cmath>
#include <cstdio>

namespace platform {

int fontPixelSize(double size, double scale) {
  const double pixels = size * scale;
  if (!(pixels >= 1)) return 1;  // also NaN
  // Clamping comes before the rounding, so a huge or infinite product never reaches the cast to
  // int. For example, 15 at scale 1.5 gives 22.5 and rounds to 23.
  if (pixels >= kMaxFontPixelSize) return kMaxFontPixelSize;
  return static_cast<int>(std::lround(pixels));
}

std::filesystem::path fontFilePath(const std::filesystem::path& resourceDir, const std::string& font) {
  return resourceDir / "fonts" / ((font.empty() ? std::string("system") : font) + ".ttf");
}

std::optional<std::filesystem::path> resolveFontFile(const std::filesystem::path& resourceDir,
                                                     const std::string& font) {
  // With an error code, a failed file query counts as no file instead of throwing.
  std::error_code ec;
  auto own = fontFilePath(resourceDir, font);
  if (std::filesystem::is_regular_file(own, ec)) return own;
  auto system = fontFilePath(resourceDir, "");
  if (std::filesystem::is_regular_file(system, ec)) return system;
  return std::nullopt;
}

SdlFontCache::SdlFontCache(std::filesystem::path resourceDir) : resourceDir_(std::move(resourceDir)) {}

SdlFontCache::~SdlFontCache() { fonts_.clear(); }  // before ttf_ ends the library

TTF_Font* SdlFontCache::font(const std::string& name, int pixelSize) {
  auto key = std::make_pair(name, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    // Splicing moves the node itself, so the iterator kept in the entry stays valid.
    recent_.splice(recent_.begin(), recent_, it->second.recent);
    return it->second.font.get();
  }
  // The font's own file, else the system font; what served instead of the own file is said once per name.
  const std::filesystem::path own = fontFilePath(resourceDir_, name);
  const std::filesystem::path system = fontFilePath(resourceDir_, "");
  TTF_Font* font = nullptr;
  std::filesystem::path served;
  std::string ownFault;
  for (const auto& file : {own, system}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      // Only the first fault is kept, and the own file is tried first.
      if (ownFault.empty()) ownFault = "is missing";
      continue;
    }
    font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font != nullptr) {
      served = file;
      break;
    }
    if (ownFault.empty()) ownFault = "cannot be opened (" + sdlError() + ")";
  }
  // When nothing opened, served is empty and so differs from own: total failure is reported here
  // too.
  if (served != own && reported_.insert(name).second) {
    const std::string instead =
        font != nullptr ? served.string() + " serves instead" : "no font serves, so its texts are not drawn";
    std::fprintf(stderr, "text: the font file %s %s; %s\n", own.string().c_str(), ownFault.c_str(),
                 instead.c_str());
  }
  // Evicting before the insertion keeps the new key from being dropped; remembered failures take
  // up places as well.
  if (fonts_.size() >= kKeptFonts) {
    fonts_.erase(recent_.back());
    recent_.pop_back();
  }
  recent_.push_front(key);
  // A failure is remembered too.
  fonts_.emplace(std::move(key), Entry{std::unique_ptr<TTF_Font, FontDeleter>(font), recent_.begin()});
  return font;
}

}  // namespace platform
