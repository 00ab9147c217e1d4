#pragma once
// The screen that hosts one run: builds it under the loading overlay over four frames (overlay shown, run
// built and drawn once, overlay hidden, ready), pauses it from its pause button, the Android back key and the
// application's suspension, answers the pause and game-over dialogs, hands a wished-for resurrection to the
// resurrection offer, and sets the music for the run and for the time after it.
#include <memory>

#include "platform/handle.hpp"
#include "screens/IScreen.hpp"

namespace vandrel::ui {
class Button;
}

namespace game {

class AppRunServices;
class GameEngine;

class GameScreen final : public IScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double kMusicBackDelay = 2000;  // after a game over, before the music comes back
  static constexpr double kMusicBackFade = 300;

  static std::shared_ptr<GameScreen> create();
  explicit GameScreen(Token);

  // Loading starts with the next frame; `ready` comes on the fourth.
  void init(std::function<void()> ready) override;
  // Starts the back-key listening (Android) and the run.
  void open(const ScreenStateData& data) override;
  void cleanUp(std::function<void()> done) override;
  [[nodiscard]] ScreenStateData getCurrentStateData() override { return nullptr; }
  [[nodiscard]] bool hasOnAppSuspended() const override { return true; }
  void onAppSuspended() override;
  // The run's stars since its last pause go to the inventory; the run itself goes on untouched.
  void onAppExiting() override;

  // The run, from the second loading frame until cleanUp; null otherwise.
  [[nodiscard]] const std::shared_ptr<GameEngine>& engine() const { return engine_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& pauseButton() const { return pauseButton_; }
  // 1 to 4 while loading; 5 once ready.
  [[nodiscard]] int loadingStage() const { return stage_; }
  [[nodiscard]] bool musicTimerPending() const { return musicTimer_.active(); }

 private:
  void loadStep();
  void buildRun();
  void placePauseButton();
  void pauseRun();
  void onGameFinished(double score, int price);
  void hidePauseButtonUntilRunning();
  void onPauseResult(const std::string& result);
  void onGameOverResult(const std::string& result, double score, int price);
  [[nodiscard]] std::function<void(const std::string&)> gameOverCallback(double score, int price);

  // Shared with the resurrection offers, which may outlive a cleaned-up screen by a dialog.
  std::shared_ptr<AppRunServices> services_;
  std::function<void()> ready_;
  int stage_ = 0;
  std::shared_ptr<GameEngine> engine_;
  std::shared_ptr<vandrel::ui::Button> pauseButton_;
  platform::Handle pausePress_;
  platform::Handle screenListener_;  // the pause button follows the visible screen
  platform::Handle loading_;
  platform::Handle backKey_;
  platform::Handle musicTimer_;
  platform::Handle pauseReturn_;
};

}  // namespace game
