// Text metrics from TrueType files below the resource root.
#include "platform/sdl/sdl_text_measurer.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/sdl/sdl_font_cache.hpp"
#include "sdl_test_support.hpp"

namespace platform {
namespace {

TEST(SdlFontTableTest, NamesMapToFilesBelowTheFontsFolder) {
  // The empty name stands for the system font.
  EXPECT_EQ(fontFilePath("res", ""), std::filesystem::path("res/fonts/system.ttf"));
  EXPECT_EQ(fontFilePath("res", "tolvane"), std::filesystem::path("res/fonts/tolvane.ttf"));
}

TEST(SdlFontTableTest, PixelSizesStayWithinWhatAFontCanBeOpenedAt) {
  struct Case {
    double size, scale;
    int pixels;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Size times scale is rounded to whole pixels: 10.4 gives 10 and 10.5 gives 11. Zero, negative
  // sizes and NaN end at 1, huge and infinite ones at the maximum. NaN needs its own row because
  // it compares false with both limits and can slip through a plain clamp.
  for (const Case& c : {Case{12, 2, 24}, Case{10.4, 1, 10}, Case{10.5, 1, 11}, Case{0, 2, 1}, Case{-5, 1, 1},
                        Case{nan, 2, 1}, Case{1e300, 2, kMaxFontPixelSize}, Case{3000, 1, kMaxFontPixelSize},
                        Case{std::numeric_limits<double>::infinity(), 1, kMaxFontPixelSize}}) {
    EXPECT_EQ(fontPixelSize(c.size, c.scale), c.pixels) << c.size << " at " << c.scale;
  }
}

class SdlTextMeasurerTest : public ::testing::Test {
 protected:
  std::filesystem::path res() const { return dir_.path(); }
  // Reports a missing font instead of skipping, because the skip macro returns from the function
  // it stands in and so belongs in the test body.
  bool installSystemFont() {
    const auto font = sdltest::fixtureFont();
    if (!font) return false;
    std::filesystem::create_directories(res() / "fonts");
    std::filesystem::copy_file(*font, res() / "fonts/system.ttf");
    return true;
  }
  sdltest::TempDir dir_;
};

TEST_F(SdlTextMeasurerTest, MeasuresInContentUnitsAtAnyPixelScale) {
  if (!installSystemFont()) SDLTEST_SKIP_OUTSIDE_CI("no TrueType font to build the fixture from");
  auto atOne = makeSdlTextMeasurer(res(), 1);
  auto atTwo = makeSdlTextMeasurer(res(), 2);
  const Size small = atOne->measure({"", 10}, "Dog Run");
  const Size big = atOne->measure({"", 20}, "Dog Run");
  const Size sharp = atTwo->measure({"", 10}, "Dog Run");
  ASSERT_GT(small.width, 0);
  // Doubling the size and doubling the pixel scale both ask for 20 pixels, but only the first may
  // change the result. The tolerance of a tenth leaves room for rounding to whole pixels.
  EXPECT_NEAR(big.width, 2 * small.width, 0.1 * small.width);
  EXPECT_NEAR(big.height, 2 * small.height, 0.1 * small.height);
  EXPECT_NEAR(sharp.width, small.width, 0.1 * small.width) << "the pixel scale does not change content units";
  EXPECT_EQ(atOne->measure({"", 10}, "").width, 0);
  // A named font without its own file falls back to the system font.
  EXPECT_EQ(atOne->measure({"tolvane", 10}, "Dog Run"), small);
}

// A window resized again and again measures at one scale after another: only the sizes asked for last stay
// open, and a size closed on the way measures as it did when it is asked for again.
TEST_F(SdlTextMeasurerTest, ResizesKeepOnlyTheFontSizesInUseOpen) {
  if (!installSystemFont()) SDLTEST_SKIP_OUTSIDE_CI("no TrueType font to build the fixture from");
  // The test shares the cache with the measurer so that it can count the open fonts.
  auto fonts = std::make_shared<SdlFontCache>(res());
  double scale = 1;
  // The scale is asked for through the function, so changing the local variable is enough to act
  // as a window resize.
  auto measurer = makeSdlTextMeasurer(fonts, [&scale] { return scale; });
  const Size first = measurer->measure({"", 10}, "Dog Run");
  // The scale runs from 1.1 to 7, so size 10 alone passes through 60 pixel sizes, 11 to 70. A
  // cache that never closed a font would exceed the limit checked below.
  for (int step = 1; step <= 60; ++step) {
    scale = 1 + step * 0.1;
    measurer->measure({"", 10}, "Dog Run");
    measurer->measure({"tolvane", 14}, "Dog Run");
  }
  EXPECT_LE(fonts->openFonts(), SdlFontCache::kKeptFonts);
  scale = 1;
  EXPECT_EQ(measurer->measure({"", 10}, "Dog Run"), first);
}

TEST_F(SdlTextMeasurerTest, WithoutAnyFontFileFixedMetricsAreUsed) {
  auto measurer = makeSdlTextMeasurer(res(), 2);
  // The widths are half the size for each code point: 3 × 5 = 15 here and 2 × 10 = 20 below, where
  // é takes two bytes but counts once. The heights are 1.25 times the size, with 12.5 rounded to
  // 13.
  EXPECT_EQ(measurer->measure({"", 10}, "abc"), (Size{15, 13}));
  EXPECT_EQ(measurer->measure({"tolvane", 20}, "h\xC3\xA9"), (Size{20, 25})) << "two code points";
}

}  // namespace
}  // namespace platform
