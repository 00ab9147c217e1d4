/*
 * Drives a System over a recording shell and checks that the shell's answers come back unchanged,
 * that page and status bar requests reach it, and that the memory figures follow their sources.
 * The console is shared through instance(), so the test that replaces its sink puts the old one
 * back before it ends. System takes the renderer by pointer, and null is accepted and reads as
 * zero texture bytes.
 */
#include "platform/system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/render_backend.hpp"

namespace platform {
namespace {

// Inert renderer whose one live value is `bytes`. A test changes it after System is built, which
// shows that the figure is read at call time and not stored by the constructor.
class TextureCounter final : public RenderBackend {
 public:
  std::optional<TextureInfo> imageTexture(const std::string&, bool) override { return std::nullopt; }
  std::optional<TextureInfo> textTexture(const TextStyle&, const std::string&) override { return std::nullopt; }
  void collectUnusedTextures() override {}
  std::int64_t textureMemoryBytes() const override { return bytes; }
  void beginFrame(Color) override {}
  void setClip(const std::optional<Bounds>&) override {}
  void drawTriangles(TextureId, const Vertex*, int, const int*, int) override {}
  void endFrame() override {}
  std::int64_t bytes = 0;
};

TEST(System, PassesTheShellsAnswersThroughAndRecordsRequests) {
  RecordingShell shell;
  shell.setPlatformName("Android");
  shell.setLocaleIdentifier("de_DE");
  shell.setLanguage("de");
  System system(shell, nullptr);
  EXPECT_EQ(system.platformName(), "Android");
  EXPECT_EQ(system.localeIdentifier(), "de_DE");
  EXPECT_EQ(system.language(), "de");
  EXPECT_EQ(system.textureMemoryBytes(), 0);  // nothing is drawn

  std::vector<std::string> console;
  const Handle listening =
      Console::instance().addListener([&](std::string_view line) { console.emplace_back(line); });
  // The refused page below writes a console line, so an empty sink keeps it out of the test output
  // while the listener still receives it.
  auto previous = Console::instance().swapSink([](std::string_view) {});
  EXPECT_TRUE(system.openURL("https://example.org/rate"));
  shell.setOpenURLResult(false);
  EXPECT_FALSE(system.openURL("https://example.org/fan"));
  Console::instance().swapSink(std::move(previous));
  // Only the page that did not open is told.
  EXPECT_EQ(console, std::vector<std::string>{"system: cannot open the page https://example.org/fan"});
  EXPECT_EQ(shell.openedURLs(), (std::vector<std::string>{"https://example.org/rate", "https://example.org/fan"}));
  EXPECT_FALSE(shell.statusBarHidden());
  system.hideStatusBar();
  EXPECT_TRUE(shell.statusBarHidden());
}

TEST(System, TextureMemoryComesFromTheRenderer) {
  RecordingShell shell;
  TextureCounter renderer;
  System system(shell, &renderer);
  renderer.bytes = 3'500'000;
  EXPECT_EQ(system.textureMemoryBytes(), 3'500'000);
}

TEST(System, HeapFigureFollowsAllocations) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator bypasses the C allocator's counters";
#else
  const std::int64_t before = System::heapBytesInUse();
  auto block = std::make_unique<std::vector<char> >(8 << 20, 'x');
  // At least, not exactly: 8 << 20 is 8388608 bytes, and the vector object and allocator
  // bookkeeping may add more.
  EXPECT_GE(System::heapBytesInUse() - before, 8 << 20);
  block.reset();
  EXPECT_LT(System::heapBytesInUse() - before, 8 << 20);
#endif
}

}  // namespace
}  // namespace platform
