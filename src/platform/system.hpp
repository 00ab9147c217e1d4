#pragma once
// System information and the host's shell: platform name, locale, language, memory figures, opening a URL in
// the browser and hiding the status bar.
#include <cstdint>
#include <string>

namespace platform {

class RenderBackend;

// What the host offers beside the window: a small backend interface (the SDL host and the headless recorder
// implement it).
class Shell {
 public:
  virtual ~Shell() = default;
  // Opens the address in the desktop's browser; false when it could not be handed over.
  virtual bool openURL(const std::string& url) = 0;
  virtual void hideStatusBar() = 0;
  // "Android", "iPhone OS", "Mac OS X", "Win", "Linux", ...
  virtual std::string platformName() = 0;
  // The device locale, such as "en_US".
  virtual std::string localeIdentifier() = 0;
  // The user interface's language, such as "en".
  virtual std::string language() = 0;
};

class System final {
 public:
  // `renderer` may be null (nothing is drawn): the texture memory is then 0.
  System(Shell& shell, RenderBackend* renderer);

  [[nodiscard]] std::string platformName() const;
  [[nodiscard]] std::string localeIdentifier() const;
  [[nodiscard]] std::string language() const;
  // Bytes held by the renderer's textures.
  [[nodiscard]] std::int64_t textureMemoryBytes() const;
  // Bytes the program's heap has handed out and not taken back (the C allocator's own count), the figure
  // that stands for the script memory.
  [[nodiscard]] static std::int64_t heapBytesInUse();

  bool openURL(const std::string& url);
  void hideStatusBar();

 private:
  Shell& shell_;
  RenderBackend* renderer_;
};

}  // namespace platform
