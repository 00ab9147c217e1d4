#include "platform/system.hpp"

#include <malloc.h>

#include "platform/console.hpp"
#include "platform/render_backend.hpp"

namespace platform {

System::System(Shell& shell, RenderBackend* renderer) : shell_(shell), renderer_(renderer) {}

std::string System::platformName() const { return shell_.platformName(); }
std::string System::localeIdentifier() const { return shell_.localeIdentifier(); }
std::string System::language() const { return shell_.language(); }

std::int64_t System::textureMemoryBytes() const { return renderer_ ? renderer_->textureMemoryBytes() : 0; }

std::int64_t System::heapBytesInUse() {
  // uordblks counts the main arena and every thread arena; hblkhd adds the blocks served by mmap.
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

bool System::openURL(const std::string& url) {
  if (shell_.openURL(url)) return true;
  // Nothing else shows that the page did not open.
  Console::instance().printErrorLine("system: cannot open the page " + url);
  return false;
}
void System::hideStatusBar() { shell_.hideStatusBar(); }

}  // namespace platform
