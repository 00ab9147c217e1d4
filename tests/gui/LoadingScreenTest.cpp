/*
 * Checks that the loading overlay fills the visible area with the localized picture and keeps
 * touches from what lies beneath. The fixture inserts a listening rectangle before the overlay's
 * group, so the overlay lies on top and touchesBelow counts whatever gets through. The resource
 * manager is set to "de" first, which decides the picture's path.
 */
#include <gtest/gtest.h>

#include "core/AppController.hpp"
#include "gui/LoadingScreen.hpp"
#include "localization/ResourceManager.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

class Loading : public ::testing::Test {
 protected:
  Loading() {
    AppController::reset();
    AppController::resourceManager = std::make_shared<ResourceManager>();
    AppController::resourceManager->setLanguageDirectory("de");
    below = platform::Rect::create(-45, -30, 570, 380);
    below->setHitTestable(true);
    listening = below->addTouchListener([this](platform::TouchEvent&) {
      ++touchesBelow;
      return true;
    });
    driver.platform().stage().insert(below);
    group = platform::Group::create();
    driver.platform().stage().insert(group);
    overlay = LoadingScreen::create(*group);
  }
  ~Loading() override { AppController::reset(); }

  testsupport::HeadlessDriver driver;
  std::shared_ptr<platform::Rect> below;
  platform::Handle listening;
  int touchesBelow = 0;
  std::shared_ptr<platform::Group> group;
  std::shared_ptr<LoadingScreen> overlay;
};

TEST_F(Loading, CoversTheSafeZoneAndSwallowsTouchesWhileShown) {
  EXPECT_EQ(overlay->parent(), group.get());
  EXPECT_FALSE(overlay->isVisible());
  driver.tap(10, 10);
  // One tap reaches the listener as two events, its beginning and its end.
  EXPECT_EQ(touchesBelow, 2);

  overlay->showLoadingScreen("Loading...");
  // Showing it again must not add a second picture.
  overlay->showLoadingScreen();
  EXPECT_EQ(overlay->numChildren(), 1);
  const auto picture = std::dynamic_pointer_cast<platform::Image>(overlay->picture());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->path(), "graphics_localized/de/graphics/preloader_bg.png");
  // The same area as the rectangle below: 570 wide from -45, 380 high from -30.
  EXPECT_EQ(picture->contentBounds(), (platform::Bounds{-45, -30, 525, 350}));
  for (const platform::Point p : {platform::Point{-40, -25}, {240, 160}, {520, 345}}) driver.tap(p.x, p.y);
  EXPECT_EQ(touchesBelow, 2);
  EXPECT_EQ(driver.findText("Loading..."), nullptr);  // the text is not shown

  overlay->hideLoadingScreen();
  EXPECT_EQ(overlay->numChildren(), 0);
  EXPECT_FALSE(overlay->isVisible());
  driver.tap(240, 160);
  EXPECT_EQ(touchesBelow, 4);
}

}  // namespace
}  // namespace game
