// The pet shop in a real window (offscreen driver, software renderer) at 960 × 640 in English and German, and
// at the wider 1136 × 640 in English: the
// section list and each section's strip caught mid-drag with the scrollbar shown. The screenshots are kept
// under the build folder ("screenshots/petShop") to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/AppController.hpp"
#include "gui/sdl/window_layout.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopState.hpp"
#include "petShop/SlideShow.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/IOSScrollbar.hpp"
#include "vandrel/ui/IOSScrollbarsController.hpp"
#include "vandrel/ui/ScrollComponent.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// One run of the test: the language sets the driver's locale as well as the texts, and both fields
// end up in the test's name and the screenshots' names.
struct Shape {
  std::string lang;
  int width;  // pixels; 640 high
};

class PetShopWindowTest : public ::testing::TestWithParam<Shape> {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }
  void TearDown() override {
    AppController::reset();
    // Takes back the debug setting the test body forces to false, so that a later test in the same
    // process doesn't inherit it.
    AppController::setDebug(std::nullopt);
  }
};

TEST_P(PetShopWindowTest, TheSectionListAndEachStripMidScroll) {
  const std::string lang = GetParam().lang;
  const int width = GetParam().width;
  const fs::path res = DOGRUN_RES_DIR;
  // Declared before the driver, so it is destroyed after it: the renderer the driver is given is
  // made from this window.
  auto window = platform::openSdlWindow(
      platform::WindowOptions{.width = width, .height = 640, .softwareRenderer = true, .hidden = true});
  testsupport::DriverOptions options;
  options.pixelWidth = width;
  options.language = lang;
  options.localeIdentifier = lang == "de" ? "de_DE" : "en_US";
  options.makeRenderer = [&] { return window->createRenderBackend(res, platform::DisplayConfig{}); };
  // Replaces the driver's fixed text measurer, so that the texts are laid out with the
  // measurements of the SDL one.
  options.makeTextMeasurer = [&] { return platform::makeSdlTextMeasurer(res, 2); };
  testsupport::HeadlessDriver driver(std::move(options));
  AppController::reset();
  AppController::setDebug(false);
  AppController::appInit();
  driver.runFrames(2);
  // The balance and the unlocked theme are set before the shop opens, so that the screen is built
  // from them. Five digits also give the counter a long text for the overlap check below.
  AppController::petShopState->setStars(12345);
  AppController::petShopState->setNonConsumableLocked({"theme_medieval", false});
  AppController::screenController->petShopScreen();
  driver.runFrames(2);
  auto screen = std::dynamic_pointer_cast<PetShopScreen>(AppController::screenController->currentScreen());
  ASSERT_NE(screen, nullptr);

  const auto dir = res.parent_path() / "screenshots" / "petShop";
  fs::create_directories(dir);
  // "list" is no section: it picks openTopMenu(), while the other three are passed to
  // openSection(). All four serve as the start of a file name.
  for (const std::string section : {"list", "themes", "pets", "extras"}) {
    SCOPED_TRACE(section);
    if (section == "list") {
      screen->petShop()->openTopMenu();
    } else {
      screen->petShop()->openSection(section);
    }
    driver.runFrames(2);
    // A finger drags the strip leftwards and stays down: the scrollbar has faded in.
    driver.touch("began", 400, 190);
    // Twenty moves of 6 units take the finger from 400 to 280. The tick after each gives it a
    // frame of its own, which also gives the scrollbar time to fade in before its alpha is checked
    // for exactly 1.
    for (int i = 1; i <= 20; ++i) {
      driver.touch("moved", 400 - 6 * i, 190);
      driver.tick();
    }
    const auto& strip = *screen->petShop()->strip();
    EXPECT_LT(strip.getContentX(), -235);
    const auto& bars = strip.scrollComponent()->scrollbars();
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(bars->horizontalBar(), nullptr);
    EXPECT_EQ(bars->horizontalBar()->knobContainer()->alpha(), 1);
    // The knob lies along the window's bottom edge (y 65 … 315).
    const auto knob = bars->horizontalBar()->knob()->contentBounds().value();
    EXPECT_GT(knob.yMin, 300);
    EXPECT_LT(knob.yMax, 316);
    EXPECT_GT(knob.xMax - knob.xMin, 100);

    // The width is added only when it isn't 960, giving "themes_de.png" or "themes_en_1136.png".
    // Without it the two English runs would overwrite each other's pictures.
    const auto file = dir / (section + "_" + lang + (width == 960 ? "" : "_" + std::to_string(width)) + ".png");
    // Draws without moving the clock, so the picture shows the strip as just checked. It is saved
    // before present(), because SDL doesn't promise what the back buffer holds afterwards.
    driver.platform().draw();
    ASSERT_TRUE(window->saveScreenshot(file));
    window->present();
    // Lifts the finger where the last move left it, then lets the strip settle so that the next
    // section doesn't open in the middle of a touch.
    driver.touch("ended", 280, 190);
    driver.runFrames(120);

    const sdltest::Picture shot = sdltest::Picture::load(file);
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.width(), width);
    std::set<int> colours;
    for (int y = 130; y < 630; y += 10) {
      for (int x = 0; x < width; x += 10) {
        const sdltest::Rgb c = shot.at(x, y);
        // Keeps 16 levels per channel, so slight shading doesn't count as a new colour: (200, 100,
        // 50) becomes 12 * 256 + 6 * 16 + 3 = 3171. A window that was merely cleared would give a
        // single value.
        colours.insert((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16);
      }
    }
    EXPECT_GT(colours.size(), 40u);
    // The way back and the balance inside the visible screen and apart from each other.
    const platform::Bounds visible = driver.platform().screenBounds();
    const auto back = driver.findByName("backBtn");
    const auto counter = driver.findByName("starsCounter");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(layout::inside(*back, visible));
    EXPECT_TRUE(layout::inside(*counter, visible));
    EXPECT_TRUE(layout::apart(*back, *counter));
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, PetShopWindowTest,
                         ::testing::Values(Shape{"en", 960}, Shape{"de", 960}, Shape{"en", 1136}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // GoogleTest wants unique names of letters, digits and underscores;
                           // these come out as en_960, de_960 and en_1136.
                           return info.param.lang + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace game
