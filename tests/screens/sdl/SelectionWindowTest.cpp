// The dog and theme selections in a real window (offscreen driver, software renderer) at 960 × 640 in English
// and German, and letterboxed at 1136 × 640 in English: each carousel at rest, in the middle of a slide and on a
// locked card, and the unlock confirmation over a locked dog. The frames are kept under the build folder
// ("screenshots/selection") to be looked at; the cards, their locks and the buttons are checked by their bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "gui/sdl/window_layout.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/ScreenController.hpp"
#include "screens/SelectionScreen.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// A locale and a window width (the height is 640).
using Shape = std::pair<std::string, int>;

class SelectionWindow : public ::testing::TestWithParam<Shape> {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }
  SelectionWindow()
      : window_(platform::openSdlWindow(platform::WindowOptions{
            .width = GetParam().second, .height = 640, .softwareRenderer = true, .hidden = true})),
        driver_(options()) {
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver_.runFrames(2);
  }

 public:
  ~SelectionWindow() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
    Session::language.reset();
  }

 protected:
  testsupport::DriverOptions options() {
    const fs::path res = DOGRUN_RES_DIR;
    testsupport::DriverOptions o;
    o.localeIdentifier = GetParam().first;
    o.language = GetParam().first.substr(0, 2);
    o.pixelWidth = GetParam().second;
    o.makeRenderer = [this, res] { return window_->createRenderBackend(res, platform::DisplayConfig{}); };
    o.makeTextMeasurer = [res] { return platform::makeSdlTextMeasurer(res, 2); };
    return o;
  }
  std::shared_ptr<SelectionScreen> screen() {
    return std::dynamic_pointer_cast<SelectionScreen>(AppController::screenController->currentScreen());
  }
  sdltest::Picture shoot(const std::string& name) {
    const auto dir = fs::path(DOGRUN_RES_DIR).parent_path() / "screenshots" / "selection";
    fs::create_directories(dir);
    const std::string wide = GetParam().second == 960 ? "" : "_" + std::to_string(GetParam().second);
    const auto file = dir / (name + "_" + GetParam().first.substr(0, 2) + wide + ".png");
    driver_.platform().draw();
    EXPECT_TRUE(window_->saveScreenshot(file));
    window_->present();
    auto picture = sdltest::Picture::load(file);
    EXPECT_TRUE(picture.valid()) << name;
    return picture;
  }
  // Many colours across the frame: the screen is drawn, not a cleared window.
  static std::size_t colours(const sdltest::Picture& shot) {
    std::set<int> seen;
    for (int y = 0; y < 640; y += 16) {
      for (int x = 0; x < shot.width(); x += 16) {
        const sdltest::Rgb c = shot.at(x, y);
        seen.insert(c.r / 16 * 256 + c.g / 16 * 16 + c.b / 16);
      }
    }
    return seen.size();
  }
  // How many sample points of the centred card's area differ between two frames.
  static int centreDiffers(const sdltest::Picture& a, const sdltest::Picture& b) {
    int n = 0;
    const int left = a.width() / 2 - 140;
    for (int y = 160; y < 480; y += 20) {
      for (int x = left; x < left + 280; x += 20) n += sdltest::near(a.at(x, y), b.at(x, y), 24) ? 0 : 1;
    }
    return n;
  }
  // The centred card's origin in content coordinates (its picture may stand off it by the record's offset).
  platform::Point cardOrigin() { return screen()->selector()->currentItem()->localToContent({0, 0}); }
  // The buttons inside the visible screen, apart from one another, below the card's middle and one on either
  // side of it.
  void expectButtonsLaidOut(const std::string& name) {
    const platform::Bounds visible = driver_.platform().screenBounds();
    const auto c = cardOrigin();
    std::vector<std::shared_ptr<vandrel::ui::Button>> shown;
    for (const auto& b : {screen()->backButton(), screen()->forwardButton(), screen()->petShopButton()}) {
      if (driver_.isShown(*b)) shown.push_back(b);
    }
    ASSERT_EQ(shown.size(), 2u) << name;
    for (const auto& b : shown) {
      EXPECT_TRUE(layout::inside(*b, visible)) << name;
      EXPECT_GT(testsupport::HeadlessDriver::centreOf(*b).y, c.y) << name;
    }
    EXPECT_TRUE(layout::apart(*shown[0], *shown[1])) << name;
    EXPECT_LT(testsupport::HeadlessDriver::centreOf(*shown[0]).x, c.x) << name;
    EXPECT_GT(testsupport::HeadlessDriver::centreOf(*shown[1]).x, c.x) << name;
    EXPECT_TRUE(layout::inside(*screen()->starsCounter(), visible)) << name;
  }
  // The carousel in its three states; the centred card stays locked at `lockedIndex`.
  void shootCarousel(const std::string& name, int lockedIndex) {
    const auto rest = shoot(name + "_rest");
    EXPECT_GT(colours(rest), 30u) << name;
    const auto restCard = screen()->selector()->currentItem();
    const double centreAtRest = cardOrigin().x;
    EXPECT_NEAR(centreAtRest, 240, 1) << name << ": the centred card in the middle";
    expectButtonsLaidOut(name);
    const auto& show = screen()->selector()->slideShow();
    show->slideToScreen(2);
    driver_.runFrames(4);
    const auto sliding = shoot(name + "_slide");
    EXPECT_GT(centreDiffers(rest, sliding), 20) << name;
    EXPECT_LT(restCard->localToContent({0, 0}).x, centreAtRest - 20) << name << ": sliding left";
    driver_.runFor(400);
    screen()->selector()->setCurrentItem(lockedIndex);
    driver_.runFrames(1);
    ASSERT_TRUE(screen()->petShopButton()->isVisible()) << name;
    const auto locked = shoot(name + "_locked");
    EXPECT_GT(centreDiffers(rest, locked), 20) << name;
    EXPECT_NEAR(cardOrigin().x, 240, 1) << name;
    const auto overlay = screen()->selector()->currentItem()->lockOverlay();
    ASSERT_NE(overlay, nullptr) << name;
    ASSERT_TRUE(driver_.isShown(*overlay)) << name;
    // The overlay's picture reaches past the card (its padlock above, its tag's room below); what it shows,
    // the tag with its price, lies on the screen.
    const auto tag = screen()->selector()->currentItem()->priceTagBounds();
    ASSERT_TRUE(tag) << name;
    const platform::Bounds screenBounds = driver_.platform().screenBounds();
    EXPECT_TRUE(tag->xMin >= screenBounds.xMin && tag->xMax <= screenBounds.xMax &&
                tag->yMin >= screenBounds.yMin && tag->yMax <= screenBounds.yMax)
        << name << ": the tag on the screen";
    const auto prices = layout::shownBelow(driver_, *overlay, layout::isText);
    ASSERT_EQ(prices.size(), 1u) << name;
    // A text's box holds the font's whole line, descent included: a couple of units past the ink.
    EXPECT_TRUE(layout::inside(*prices[0], *tag, 2.5)) << name << ": the price on its tag";
    expectButtonsLaidOut(name);
  }

  std::unique_ptr<platform::SdlWindow> window_;
  testsupport::HeadlessDriver driver_;
};

TEST_P(SelectionWindow, TheDogCarouselAtRestMidSlideAndLocked) {
  AppController::screenController->selectDogScreen();
  driver_.runFrames(2);
  shootCarousel("dogs", 2);
}

TEST_P(SelectionWindow, TheThemeCarouselAtRestMidSlideAndLocked) {
  AppController::screenController->selectThemeScreen();
  driver_.runFrames(2);
  shootCarousel("themes", 3);
}

TEST_P(SelectionWindow, TheUnlockConfirmationOverALockedDog) {
  AppController::petShopState->setStars(3000);
  AppController::screenController->selectDogScreen();
  driver_.runFrames(2);
  screen()->selector()->setCurrentItem(2);
  driver_.runFrames(1);
  const auto before = shoot("dogs_before_unlock");
  driver_.tap(240, 160);
  driver_.runFor(600);
  const auto unlock = driver_.findByName("unlock");
  ASSERT_NE(unlock, nullptr);
  ASSERT_TRUE(driver_.isShown(*unlock));
  const auto dialog = shoot("dogs_unlock_dialog");
  EXPECT_GT(centreDiffers(before, dialog), 20);
  EXPECT_EQ(layout::expectDialogsLaidOut(driver_, "unlock"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SelectionWindow,
                         ::testing::Values(Shape{"en_US", 960}, Shape{"de_DE", 960}, Shape{"en_US", 1136}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return info.param.first + "_" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace game
