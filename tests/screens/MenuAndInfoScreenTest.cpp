// The menu and the information screen in the started application: what they show, where the corners go under
// letterbox, what each button does, and the back key on the "Android" profile.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScreenTestApp.hpp"
#include "core/Setup.hpp"
#include "game/Catalogues.hpp"
#include "gui/StarsCounter.hpp"
#include "platform/alerts.hpp"
#include "platform/display_metrics.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "platform/text.hpp"
#include "screens/GameScreen.hpp"
#include "screens/InfoScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/SelectDogScreen.hpp"
#include "utils/NumberFormatter.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game::testing {
namespace {

// Whole values print without a fraction and 52.5 keeps its one decimal. The last case guards the
// precision: 100000.7 has seven significant digits, so a formatter stopping at the usual six would
// give 100001.
TEST(MenuBestScore, PlainNumberThenMetresWithoutGrouping) {
  EXPECT_EQ(MenuScreen::bestScoreText(0), "0 m");
  EXPECT_EQ(MenuScreen::bestScoreText(52.5), "52.5 m");
  EXPECT_EQ(MenuScreen::bestScoreText(1234), "1234 m");
  EXPECT_EQ(MenuScreen::bestScoreText(100000.7), "100000.7 m");
}

// The session and shop state is static, so the test changes it directly and then checks which
// parts of the menu follow at once and which need a rebuild.
TEST(Menu, ShowsTheBestScoreTheBalanceAndTheHomeThemesBackground) {
  ScreenTestApp app;
  auto menu = app.current<MenuScreen>();
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(app.driver->findShownText("0 m"), nullptr);
  const auto score = app.driver->findShownText("0 m");
  EXPECT_EQ(score->font(), "tolvane");
  EXPECT_EQ(score->size(), 35);
  EXPECT_EQ(score->rotation(), -10);

  std::string homeBackground;
  for (const auto& t : catalogues().themes()) {
    if (t.id == Session::homePageTheme) homeBackground = t.homePageBg;
  }
  // If no theme matched the stored id, the string would still be empty; stopping here keeps the
  // comparison below from being made against an empty path.
  ASSERT_FALSE(homeBackground.empty());
  EXPECT_EQ(app.backgroundPath(), homeBackground);

  AppController::petShopState->setStars(1234);
  // No frame runs after setStars, so the label has to be right as soon as the balance changes.
  // Unlike the best score, it goes through the formatter for the session's language.
  EXPECT_EQ(menu->starsCounter()->button()->label()->text(),
            NumberFormatter::formatNumber(1234, Session::language));

  // The menu is rebuilt with the score of the latest run and the theme it ran on.
  Session::bestScore = 1052.5;
  Session::homePageTheme = catalogues().themes().back().id;
  app.screens().menuScreen();
  EXPECT_NE(app.driver->findShownText("1052.5 m"), nullptr);
  EXPECT_EQ(app.backgroundPath(), catalogues().themes().back().homePageBg);
  // Opening the menu from the menu adds no history entry, so the count stays at one.
  EXPECT_EQ(app.screens().history().entries().size(), 1u);
  // The local pointer keeps the old screen object alive past the rebuild, which is what allows its
  // counter to be asked here.
  EXPECT_FALSE(menu->starsCounter()->isListening()) << "the old menu's counter was destroyed";
}

TEST(Menu, WithoutAHomeThemeRecordItIsBuiltWithoutBackground) {
  ScreenTestApp app;
  // A run falls back to the first theme record for an unknown id; the menu leaves the background
  // out instead and still builds its buttons.
  Session::homePageTheme = "no-such-theme";
  app.screens().menuScreen();
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_EQ(app.shown("background"), nullptr);
  EXPECT_NE(app.shown("play"), nullptr);
}

TEST(Menu, EachButtonLeadsWhereItSaysWithTheTapSoundWhereItHasOne) {
  ScreenTestApp app;
  // Sounds are counted from this baseline, so taps played before it don't matter.
  const int taps = app.soundsPlayed("snd_tap");

  ASSERT_TRUE(app.press("openfeint"));
  EXPECT_EQ(app.driver->gameNetwork()->calls("showDashboard").size(), 1u);
  EXPECT_EQ(app.soundsPlayed("snd_tap"), taps + 1);

  Session::bestScore = 77.5;
  ASSERT_TRUE(app.press("fbPostScore"));
  EXPECT_EQ(app.soundsPlayed("snd_tap"), taps + 1) << "the post plays no tap";
  app.driver->runFrames(3);
  ASSERT_EQ(app.driver->socialNetwork()->requests().size(), 1u);
  // The menu posts the best score, while the game-over dialog posts the last one; 77.5 is set just
  // before the press so that the source of the number is visible.
  EXPECT_EQ(app.driver->socialNetwork()->requests()[0].fields.at("message"),
            "I just ran 77.5 meters with my dog!");
  app.driver->runFrames(2);
  ASSERT_TRUE(app.driver->platform().alerts().isShowing());
  // The post ends in an alert, which is answered here before the test goes on to the other
  // buttons.
  app.driver->platform().alerts().press(1);
  app.driver->tick();

  ASSERT_TRUE(app.press("info"));
  EXPECT_NE(app.current<InfoScreen>(), nullptr);
  EXPECT_EQ(app.soundsPlayed("snd_tap"), taps + 2);
  ASSERT_TRUE(app.press("close"));
  EXPECT_NE(app.current<MenuScreen>(), nullptr);

  ASSERT_TRUE(app.press("starsCounter"));
  EXPECT_NE(app.current<PetShopScreen>(), nullptr);
  app.screens().menuScreen();

  ASSERT_TRUE(app.press("play"));
  EXPECT_NE(app.current<SelectDogScreen>(), nullptr);
  // Running total: the dashboard made it 1, the post added none, info made it 2, then close, the
  // stars counter and play add three more. The direct call to menuScreen above presses no button.
  EXPECT_EQ(app.soundsPlayed("snd_tap"), taps + 5);
}

// The tools dialog reports only through "done", which rebuilds the menu; its back key leaves the menu as it is.
TEST(Menu, ToolsDoneRebuildsTheMenuAndTheBackKeyDoesNot) {
  ScreenTestApp app;
  auto menu = app.current<MenuScreen>();
  // Changes in memory only, which any write would put into the files.
  Session::launchesCounter += 1;
  AppController::petShopState->addStars(7);
  const auto files = app.playerFiles();
  ASSERT_TRUE(app.press("tools"));
  ASSERT_NE(app.shown("done"), nullptr);
  EXPECT_TRUE(app.driver->back());
  EXPECT_EQ(app.shown("done"), nullptr);
  // The same pointer means the same screen object, so closing the dialog with the back key built
  // no new menu.
  EXPECT_EQ(app.current<MenuScreen>(), menu);

  ASSERT_TRUE(app.press("tools"));
  EXPECT_EQ(app.playerFiles(), files) << "opening and leaving the tools writes nothing";
  ASSERT_TRUE(app.press("de"));
  const auto chosen = app.playerFiles();
  // The raised launches counter would already make a write of the session record visible; that the
  // language itself took effect is shown by the picture path below.
  EXPECT_NE(chosen.first, files.first) << "the language is stored when chosen";
  ASSERT_TRUE(app.press("done"));
  EXPECT_EQ(app.playerFiles(), chosen) << "done writes nothing more";
  auto rebuilt = app.current<MenuScreen>();
  // The new menu's pictures are the language chosen meanwhile.
  const auto play = std::dynamic_pointer_cast<vandrel::ui::Button>(app.shown("play"));
  ASSERT_NE(play, nullptr);
  const auto picture = std::dynamic_pointer_cast<platform::Image>(play->defaultView());
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->path().find("graphics_localized/de/"), std::string::npos) << picture->path();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, menu);
  EXPECT_EQ(app.screens().history().entries().size(), 1u);
  // The listening has to move from the old counter to the new one, since the old screen is still
  // held by this test.
  EXPECT_FALSE(menu->starsCounter()->isListening());
  EXPECT_TRUE(rebuilt->starsCounter()->isListening());
}

TEST(Menu, TheBackKeyIsNotTheMenusOnAndroid) {
  ScreenTestApp app;
  EXPECT_FALSE(app.driver->back());
  // The press and the release of the key are reported separately, and the menu takes neither.
  EXPECT_FALSE(app.driver->backUpConsumed());
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
}

// Each profile gets its own block so that the first application is gone before the second starts;
// both work on the same static session and controller state.
TEST(InfoScreen, TheBackKeyLeadsToTheMenuOnAndroidOnly) {
  {
    ScreenTestApp app;
    app.screens().infoScreen();
    const int taps = app.soundsPlayed("snd_tap");
    EXPECT_TRUE(app.driver->back());
    EXPECT_NE(app.current<MenuScreen>(), nullptr);
    EXPECT_EQ(app.soundsPlayed("snd_tap"), taps + 1);
    // Menu, information, menu: the back key opens the menu as a new entry and doesn't unwind the
    // history to the first one.
    EXPECT_EQ(app.screens().history().entries().size(), 3u);
  }
  {
    testsupport::DriverOptions desktop;
    desktop.platformName = "Mac OS X";
    ScreenTestApp app(desktop);
    app.screens().infoScreen();
    EXPECT_FALSE(app.driver->back());
    EXPECT_NE(app.current<InfoScreen>(), nullptr);
  }
}

TEST(InfoScreen, TheNoticeOpensTheCopyrightAddressWithoutATap) {
  ScreenTestApp app;
  app.screens().infoScreen();
  const int taps = app.soundsPlayed("snd_tap");
  ASSERT_TRUE(app.press("copyright"));
  ASSERT_EQ(app.driver->shell().openedURLs().size(), 1u);
  EXPECT_EQ(app.driver->shell().openedURLs()[0], setup().copyrightURL);
  EXPECT_EQ(app.soundsPlayed("snd_tap"), taps);
  EXPECT_NE(app.current<InfoScreen>(), nullptr);
}

// The corners follow the visible screen: flush with the content area at 3:2, inside the side margins at 16:9.
TEST(InfoScreen, CornersArePlacedByTheScreenOrigin) {
  // At 640 pixels high the scale is 2. 960 pixels give 480 units, exactly the content width; 1136
  // give 568, so 88 units are left over, 44 on each side, and the screen origin is -44.
  for (const double width : {960.0, 1136.0}) {
    testsupport::DriverOptions options;
    options.pixelWidth = width;
    ScreenTestApp app(options);
    app.screens().infoScreen();
    const double ox = app.driver->platform().metrics().screenOriginX;
    const double oy = app.driver->platform().metrics().screenOriginY;
    EXPECT_EQ(oy, 0) << width;
    if (width == 960) {
      EXPECT_EQ(ox, 0);
    }
    if (width == 1136) {
      // Makes sure the wide case really has side margins; with an origin of 0 the checks below
      // would say nothing about following the screen.
      EXPECT_LT(ox, -20);
    }
    const auto headline = app.shown("headline")->contentBounds();
    // The headline moves by three quarters of the side margin: at -44 that is -33, so its left
    // edge is at -28, still 16 units inside the visible screen.
    EXPECT_NEAR(headline->xMin, 5 + 0.75 * ox, 1e-9) << width;
    EXPECT_NEAR(headline->yMin, 10 + oy, 1e-9) << width;
    const auto close = app.shown("close")->contentBounds();
    // The origin is negative, so subtracting it moves the right edge outwards: 480 + 33 - 15 = 498
    // at the wide size, against 465 at 3:2.
    EXPECT_NEAR(close->xMax, 480 - std::round(0.75 * ox) - 15, 1e-9) << width;
    EXPECT_NEAR(close->yMax, 320 - std::round(0.75 * oy) - 10, 1e-9) << width;
    const auto notice = app.shown("copyright")->contentBounds();
    EXPECT_NEAR(notice->xMin, std::round(0.75 * ox) + 20, 1e-9) << width;
    // The vertical origin is 0 at both widths, so the bottom edge stays at 305 here and at 310 for
    // the close button.
    EXPECT_NEAR(notice->yMax, 320 - std::round(0.75 * oy) - 15, 1e-9) << width;
  }
}

}  // namespace
}  // namespace game::testing
