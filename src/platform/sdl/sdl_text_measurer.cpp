#include "platform/sdl/sdl_text_measurer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "platform/sdl/sdl_subsystem.hpp"

namespace platform {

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

namespace {

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

int countCodePoints(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

class SdlTextMeasurer final : public TextMeasurer {
 public:
  SdlTextMeasurer(std::filesystem::path resourceDir, double pixelScale)
      : resourceDir_(std::move(resourceDir)), pixelScale_(pixelScale > 0 ? pixelScale : 1) {}
  ~SdlTextMeasurer() override { fonts_.clear(); }  // before TTF_Quit

  Size measure(const TextStyle& style, const std::string& text) override {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * pixelScale_)));
    if (TTF_Font* font = open(style.font, pixelSize)) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) return {w / pixelScale_, h / pixelScale_};
    }
    return {0.5 * style.size * countCodePoints(text), std::round(1.25 * style.size)};
  }

 private:
  TTF_Font* open(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = nullptr;
    if (auto file = resolveFontFile(resourceDir_, name)) font = TTF_OpenFont(file->string().c_str(), pixelSize);
    if (font == nullptr && reported_.insert(name).second) {
      std::fprintf(stderr, "text: no usable font file for \"%s\" below the resource root\n", name.c_str());
    }
    fonts_.emplace(key, FontPtr(font));  // a failure is remembered too
    return font;
  }

  TtfSession ttf_;
  std::filesystem::path resourceDir_;
  double pixelScale_;
  std::map<std::pair<std::string, int>, FontPtr> fonts_;
  std::set<std::string> reported_;
};

}  // namespace

std::unique_ptr<TextMeasurer> makeSdlTextMeasurer(std::filesystem::path resourceDir, double pixelScale) {
  return std::make_unique<SdlTextMeasurer>(std::move(resourceDir), pixelScale);
}

}  // namespace platform
