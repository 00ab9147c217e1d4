// The road from the menu into a run and back, through the real screens and dialogs on the virtual clock: play,
// a dog, a theme unlocked for stars and chosen, the run to its game over, and the menu again, now showing the
// chosen theme's background.
#include <gtest/gtest.h>

#include <string>

#include "ScreenTestApp.hpp"
#include "core/SessionLine.hpp"
#include "game/Catalogues.hpp"
#include "game/RunHarness.hpp"
#include "screens/GameScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/SelectDogScreen.hpp"
#include "screens/SelectThemeScreen.hpp"

namespace game::testing {
namespace {

// Every theme runs on the fixture track whose barrier ends a run quickly.
void fixtureTrackEverywhere(platform::Platform& p) {
  putBarrierTrack(p);
  nlohmann::json themes = p.data().require("themes");
  for (auto& theme : themes) theme["trackConfig"] = "tracks.fixture";
  p.data().put("themes", themes);
}

TEST(RoadToARun, MenuDogThemeRunGameOverMenuWithTheChosenThemesBackground) {
  ScreenTestApp app({}, nlohmann::json::object(), fixtureTrackEverywhere);
  // The theme chosen below is the one whose background the menu must show afterwards.
  const ThemeAttributes& medieval = catalogues().themes()[1];
  Session::homePageTheme = catalogues().themes()[2].id;
  app.screens().menuScreen();
  app.driver->runFrames(1);
  ASSERT_NE(app.backgroundPath(), medieval.homePageBg);
  AppController::petShopState->setStars(1200);

  ASSERT_TRUE(app.press("play"));
  ASSERT_NE(app.current<SelectDogScreen>(), nullptr);
  app.driver->tap(240, 160);  // the centred dog, the first one, unlocked
  app.driver->runFrames(1);
  ASSERT_NE(app.current<SelectThemeScreen>(), nullptr);

  // Drag one card on, tap the locked medieval theme, unlock it, tap it again.
  app.driver->swipe({400, 160}, {100, 160}, 400);
  app.driver->runFor(400);
  ASSERT_EQ(app.current<SelectThemeScreen>()->selector()->getCurrentItemIndex(), 2);
  ASSERT_NE(app.shown("petShop"), nullptr);
  app.driver->tap(240, 160);
  app.driver->runFor(600);
  ASSERT_TRUE(app.press("unlock"));
  app.driver->runFor(900);
  EXPECT_EQ(AppController::petShopState->getStars(), 200);
  EXPECT_EQ(app.storedStars(), 200);
  ASSERT_TRUE(app.press("next"));
  app.driver->runFrames(4);
  auto run = app.current<GameScreen>();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(Session::selectedTheme, medieval.id);
  EXPECT_EQ(Session::homePageTheme, medieval.id);

  ASSERT_TRUE(app.driver->runUntil([&] { return app.shown("ressurect") != nullptr; }));
  ASSERT_TRUE(app.press("menu"));
  ASSERT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_EQ(app.backgroundPath(), medieval.homePageBg);
  const SessionRecord stored = decodeSessionFile(app.file(std::string(Session::kSessionFileName)), {}).record;
  EXPECT_EQ(stored.selectedDog, catalogues().dogs().front().id);
  EXPECT_EQ(stored.selectedTheme, medieval.id);
}

}  // namespace
}  // namespace game::testing
