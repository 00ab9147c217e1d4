/*
 * Builds the menu in create() and answers its buttons. The layout is a chain: each element of the
 * bottom row is placed from the left edge of the one before it, in the order info, tools,
 * openfeint, stars counter, and the score text hangs below the post button, so the order of the
 * steps in build() matters. Button actions capture nothing of the screen; they look up the
 * controllers when pressed. The press handles are kept until cleanUp drops them.
 */
#include "screens/MenuScreen.hpp"

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "game/Catalogues.hpp"
#include "gui/StarsCounter.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "localization/ResourceManager.hpp"
#include "net/Facebook.hpp"
#include "platform/game_network.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "platform/text.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/ui/Button.hpp"

namespace game {

namespace {

constexpr double kWidth = 480;
constexpr double kHeight = 320;
constexpr double kMargin = 8;
constexpr double kBottomGap = 4;
constexpr double kScoreFontSize = 35;
constexpr double kScoreRotation = -10;  // anticlockwise
constexpr double kScoreAndroidDrop = 10;

// A press that leaves the menu: the switch cleans this screen up, so nothing of it is touched afterwards.
void tapThen(void (*open)(ScreenController&)) {
  // `open` is a plain function pointer, which only lambdas without captures convert to, so an
  // action cannot carry a reference to the menu into the switch.
  SoundController::playSound("tap");
  if (auto controller = AppController::screenController) open(*controller);
}

}  // namespace

std::shared_ptr<MenuScreen> MenuScreen::create() {
  auto screen = std::make_shared<MenuScreen>(Token{});
  screen->build();
  return screen;
}

std::string MenuScreen::bestScoreText(double bestScore) { return vandrel::numberToText(bestScore) + " m"; }

// The point of the button given by the fractions (fx, fy) lands on (x, y): 1, 1 puts its
// bottom-right corner there, 0, 0 its top-left one. The button is not returned, so build() creates
// those whose bounds it needs by itself.
void MenuScreen::addButton(const std::string& name, const std::string& picture, const std::string& pressed,
                           double fx, double fy, double x, double y, std::function<void()> action) {
  auto button = ScreenButton::create(name, picture, pressed);
  ScreenButton::place(*button, fx, fy, x, y);
  insert(button);
  presses_.push_back(ScreenButton::onPress(*button, std::move(action)));
}

void MenuScreen::build() {
  const Setup& settings = setup();
  const auto& resources = *AppController::resourceManager;
  for (const auto& theme : catalogues().themes()) {
    // Passes over themes with another id or without a home page picture. If none is left, the menu
    // simply has no background.
    if (theme.id != Session::homePageTheme || theme.homePageBg.empty()) continue;
    auto background = resources.getImage(theme.homePageBg);
    background->setName("background");
    background->setReferencePoint(platform::ReferencePoint::TopLeft);
    background->setX(-settings.safeBorder.width);
    background->setY(-settings.safeBorder.height);
    insert(background);
    break;
  }

  // The top-right corner goes to (480 - 8, 60) = (472, 60).
  addButton("play", "graphics/menuScreen/hp_playBtn.png", "graphics/menuScreen/hp_playBtnSel.png", 1, 0,
            kWidth - kMargin, 60, [] { tapThen([](ScreenController& c) { c.selectDogScreen(); }); });

  // The bottom row, right to left: information, tools, the game network.
  auto info =
      ScreenButton::create("info", "graphics/menuScreen/infoBtn.png", "graphics/menuScreen/infoBtn_Sel.png");
  ScreenButton::place(*info, 1, 1, kWidth - kMargin, kHeight - kMargin);
  insert(info);
  presses_.push_back(ScreenButton::onPress(*info, [] { tapThen([](ScreenController& c) { c.infoScreen(); }); }));
  // Read only after the button is placed, since the next one is measured from it. An info button
  // 40 wide with its right edge at 472 has its left edge at 432, so the tools button ends at 432 -
  // 4 = 428.
  const double infoLeft = info->contentBounds()->xMin;

  auto tools =
      ScreenButton::create("tools", "graphics/menuScreen/tools_btn.png", "graphics/menuScreen/tools_btnSel.png");
  ScreenButton::place(*tools, 1, 1, infoLeft - kBottomGap, kHeight - kMargin);
  insert(tools);
  // Does not go through tapThen: the press opens a dialog and leaves the menu in place until that
  // dialog reports.
  presses_.push_back(ScreenButton::onPress(*tools, [] {
    SoundController::playSound("tap");
    if (auto dialogs = AppController::windowController) {
      // The tools dialog reports only through its done button: the menu is rebuilt in the language chosen.
      dialogs->toolsDialog([](const std::string&) {
        if (auto controller = AppController::screenController) controller->menuScreen();
      });
    }
  }));
  const double toolsLeft = tools->contentBounds()->xMin;

  // The name is also a key: the stars counter's position is found below by looking up "openfeint",
  // so both places must change together.
  addButton("openfeint", "graphics/menuScreen/openfeint_btn.png", "graphics/menuScreen/openfeint_btnSel.png", 1, 1,
            toolsLeft - kBottomGap, kHeight - kMargin, [] {
              SoundController::playSound("tap");
              platform::current().gameNetwork().showDashboard();
            });

  auto post = ScreenButton::create("fbPostScore", "graphics/menuScreen/fb_postScore_btn.png",
                                   "graphics/menuScreen/fb_postScore_btnSel.png");
  ScreenButton::place(*post, 0, 0, kMargin, kMargin);
  insert(post);
  // The best score is read at the press, whereas the text below keeps the value it had when the
  // menu was built.
  presses_.push_back(ScreenButton::onPress(*post, [] { Facebook::publishScore(Session::bestScore); }));
  const double postBottom = post->contentBounds()->yMax;

  auto score = platform::Text::create(bestScoreText(Session::bestScore), 0, 0, "tolvane", kScoreFontSize);
  score->setName("bestScore");
  score->setReferencePoint(platform::ReferencePoint::TopLeft);
  score->setX(kMargin + 12);
  const bool android = platform::current().system().platformName() == "Android";
  // With the post button's bottom at 48 the text starts at y = 54, or at 64 on Android.
  score->setY(postBottom + 6 + (android ? kScoreAndroidDrop : 0));
  score->setRotation(kScoreRotation);
  insert(score);

  stars_ = StarsCounter::create();
  stars_->setName("starsCounter");
  // As near the bottom's middle as the row of round buttons leaves room: centred, the counter would reach
  // under the game-network button, so it ends one gap before it.
  const double networkLeft = findByName("openfeint")->contentBounds()->xMin;
  ScreenButton::place(*stars_, 1, 1, networkLeft - kBottomGap, kHeight - kMargin);
  insert(stars_);
}

// Nothing is left to prepare after create(), and `ready` is never called, so opening the menu must
// not depend on it.
void MenuScreen::init(std::function<void()> /*ready*/) {}

void MenuScreen::open(const ScreenStateData& /*data*/) {}

void MenuScreen::cleanUp(std::function<void()> done) {
  // The counter is ended explicitly, not just released with the screen. `done` comes last, when
  // the counter and the press handles are already gone.
  if (stars_) stars_->destroy();
  presses_.clear();
  if (done) done();
}

}  // namespace game
