#include "platform/sdl/sdl_font_cache.hpp"

#include <cmath>
#include <cstdio>

namespace platform {

int fontPixelSize(double size, double scale) {
  const double pixels = size * scale;
  if (!(pixels >= 1)) return 1;  // also NaN
  if (pixels >= kMaxFontPixelSize) return kMaxFontPixelSize;
  return static_cast<int>(std::lround(pixels));
}

std::filesystem::path fontFilePath(const std::filesystem::path& resourceDir, const std::string& font) {
  return resourceDir / "fonts" / ((font.empty() ? std::string("system") : font) + ".ttf");
}

std::optional<std::filesystem::path> resolveFontFile(const std::filesystem::path& resourceDir,
                                                     const std::string& font) {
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
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  TTF_Font* font = nullptr;
  if (auto file = resolveFontFile(resourceDir_, name)) font = TTF_OpenFont(file->string().c_str(), pixelSize);
  if (font == nullptr && reported_.insert(name).second) {
    std::fprintf(stderr, "text: no usable font file for \"%s\" below the resource root\n", name.c_str());
  }
  fonts_.emplace(std::move(key), std::unique_ptr<TTF_Font, FontDeleter>(font));  // a failure is remembered too
  return font;
}

}  // namespace platform
