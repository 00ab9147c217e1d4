#pragma once
// System information: platform name, locale, language, memory figures, opening a URL in the browser and hiding
// the status bar, over the host's shell.
#include <cstdint>
#include <string>

#include "platform/shell.hpp"

namespace platform {

class RenderBackend;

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

  // Opens the address in the browser; false, and a line on the error console, when the shell could not.
  bool openURL(const std::string& url);
  void hideStatusBar();

 private:
  Shell& shell_;
  RenderBackend* renderer_;
};

}  // namespace platform
