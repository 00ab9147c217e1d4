#include "screens/GameScreen.hpp"

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/SoundController.hpp"
#include "game/AppRunServices.hpp"
#include "game/Catalogues.hpp"
#include "game/GameEngine.hpp"
#include "game/RessurectionHandler.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "net/Facebook.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/system.hpp"
#include "platform/timers.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/ui/Button.hpp"

namespace game {

namespace {

constexpr int kReady = 5;

template <class Record>
const Record& chosen(const std::vector<Record>& records, const std::string& id) {
  for (const auto& record : records) {
    if (record.id == id) return record;
  }
  return records.front();
}

}  // namespace

std::shared_ptr<GameScreen> GameScreen::create() { return std::make_shared<GameScreen>(Token{}); }

GameScreen::GameScreen(Token) : services_(std::make_shared<AppRunServices>()) {}

void GameScreen::init(std::function<void()> ready) {
  ready_ = std::move(ready);
  stage_ = 1;
  std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
  loading_ = platform::current().runtime().addFrameListener([weak](const platform::FrameEvent&) {
    if (auto self = weak.lock()) self->loadStep();
  });
}

void GameScreen::loadStep() {
  switch (stage_) {
    case 1:
      AppController::showLoadingScreen("Loading...");
      stage_ = 2;
      break;
    case 2:
      buildRun();
      stage_ = 3;
      break;
    case 3:
      AppController::hideLoadingScreen();
      stage_ = 4;
      break;
    case 4: {
      loading_.cancel();
      stage_ = kReady;
      // The ready callback opens this screen, which starts the run.
      if (auto ready = std::move(ready_)) ready();
      break;
    }
    default:
      break;
  }
}

void GameScreen::buildRun() {
  auto& p = platform::current();
  const auto& dog = chosen(catalogues().dogs(), Session::selectedDog);
  const auto& theme = chosen(catalogues().themes(), Session::selectedTheme);
  SoundController::playTrackTheme(theme);

  engine_ = GameEngine::create(dog, theme, *services_);
  std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
  engine_->onGameFinished = [weak](double score, int price) {
    if (auto self = weak.lock()) self->onGameFinished(score, price);
  };
  insert(engine_->group());

  pauseButton_ =
      ScreenButton::create("pause", "graphics/gameScreen/pause_btn.png", "graphics/gameScreen/pause_btnSel.png");
  placePauseButton();
  insert(pauseButton_);
  screenListener_ = p.addScreenListener([weak] {
    if (auto self = weak.lock()) self->placePauseButton();
  });
  pausePress_ = ScreenButton::onPress(*pauseButton_, [weak] {
    if (auto self = weak.lock()) {
      SoundController::playSound("tap");
      self->pauseRun();
    }
  });

  engine_->refreshScene();
}

void GameScreen::placePauseButton() {
  // The visible screen's top-right corner, whatever the letterbox margins, also after a resize.
  const auto& p = platform::current();
  const auto& metrics = p.metrics();
  ScreenButton::place(*pauseButton_, 1, 0, p.options().display.contentWidth - metrics.screenOriginX,
                      metrics.screenOriginY);
}

void GameScreen::open(const ScreenStateData& /*data*/) {
  auto& p = platform::current();
  if (p.system().platformName() == "Android") {
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
    // Registered before any dialog of the run, so every open dialog hears the key first: a press that closes
    // the pause dialog is consumed there and never reaches this listener to pause the run again.
    backKey_ = p.runtime().addKeyListener([weak](const platform::KeyEvent& event) {
      const auto self = weak.lock();
      if (!self || event.keyName != "back" || event.phase != platform::KeyPhase::Down) return false;
      if (!self->engine_ || self->engine_->paused()) return false;
      SoundController::playSound("tap");
      self->pauseRun();
      return true;
    });
  }
  if (engine_) engine_->start();
}

void GameScreen::onAppSuspended() { pauseRun(); }

void GameScreen::onAppExiting() {
  if (engine_) engine_->creditStars();
}

void GameScreen::pauseRun() {
  AppController::log("Game paused.");
  if (!engine_ || engine_->paused()) return;
  engine_->pause();
  if (!AppController::windowController) return;
  std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
  AppController::windowController->gamePausedDialog([weak](const std::string& result) {
    if (auto self = weak.lock()) self->onPauseResult(result);
  });
}

void GameScreen::onPauseResult(const std::string& result) {
  if (result == "resume" || result == "hwBack") {
    if (engine_) engine_->start();
  } else if (result == "menu") {
    if (auto controller = AppController::screenController) controller->menuScreen();
  } else if (result == "playAgain") {
    if (auto controller = AppController::screenController) controller->gameScreen();
  }
}

void GameScreen::onGameFinished(double score, int price) {
  SoundController::playSound("game_over");
  hidePauseButtonUntilRunning();
  // A second game over within the delay replaces the pending fade instead of adding a second one.
  musicTimer_.cancel();
  if (AppController::windowController) {
    AppController::windowController->gameOverDialog(score, price, gameOverCallback(score, price));
  }
  std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
  musicTimer_ =
      platform::current().timers().performWithDelay(kMusicBackDelay, [weak](const platform::TimerEvent&) {
        // The dog's death silenced the music; it comes back to full volume.
        SoundController::fadeTheme(kMusicBackFade, 1);
        if (auto self = weak.lock()) self->musicTimer_.cancel();
      });
}

void GameScreen::hidePauseButtonUntilRunning() {
  // The game-over dialog's star counter stands where the button is; the button comes back with the run (after a
  // resurrection the engine restarts itself).
  if (!pauseButton_) return;
  pauseButton_->setVisible(false);
  std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
  pauseReturn_ = platform::current().runtime().addFrameListener([weak](const platform::FrameEvent&) {
    const auto self = weak.lock();
    if (!self || !self->engine_ || self->engine_->paused()) return;
    self->pauseButton_->setVisible(true);
    self->pauseReturn_.cancel();
  });
}

std::function<void(const std::string&)> GameScreen::gameOverCallback(double score, int price) {
  std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
  return [weak, score, price](const std::string& result) {
    if (auto self = weak.lock()) self->onGameOverResult(result, score, price);
  };
}

void GameScreen::onGameOverResult(const std::string& result, double score, int price) {
  if (result == "menu" || result == "hwBack") {
    if (auto controller = AppController::screenController) controller->menuScreen();
  } else if (result == "playAgain") {
    if (auto controller = AppController::screenController) controller->gameScreen();
  } else if (result == "facebook") {
    Facebook::publishScore(Session::lastScore);
  } else if (result == "ressurect") {
    if (!engine_) return;
    // The offer keeps itself alive until its dialog reports; it holds the services through its callback.
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(shared_from_this());
    auto callback = [services = services_, weak, score, price](const std::string& r) {
      if (auto self = weak.lock()) self->onGameOverResult(r, score, price);
    };
    std::make_shared<RessurectionHandler>(engine_, score, price, *services_, callback)->ressurect();
  }
}

void GameScreen::cleanUp(std::function<void()> done) {
  backKey_.cancel();
  loading_.cancel();
  // Left between the loading frames that show and hide the overlay: it would cover the next screen for good.
  if (stage_ == 2 || stage_ == 3) AppController::hideLoadingScreen();
  SoundController::playMainTheme();
  if (engine_) {
    engine_->cleanUp();
    engine_->group()->removeSelf();
    engine_.reset();
  }
  musicTimer_.cancel();
  pausePress_.cancel();
  pauseReturn_.cancel();
  if (done) done();
}

}  // namespace game
