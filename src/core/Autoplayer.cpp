#include "core/Autoplayer.hpp"

#include <memory>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "game/GameEngine.hpp"
#include "game/ScriptedJumper.hpp"
#include "screens/GameScreen.hpp"
#include "screens/ScreenController.hpp"

namespace game {

namespace {
// How long the player looks at the tutorial start before tapping it away.
constexpr int kTutorialFrames = 120;
}  // namespace

std::function<void(const std::function<void(bool down)>& press)> makeAutoplayer() {
  struct State {
    std::weak_ptr<GameEngine> engine;
    std::unique_ptr<ScriptedJumper> jumper;
    const std::function<void(bool)>* press = nullptr;  // the caller's, during the call
    bool tapped = false;
    int tutorialFrames = 0;
  };
  auto state = std::make_shared<State>();
  return [state](const std::function<void(bool down)>& press) {
    const auto& controller = AppController::screenController;
    auto* screen = controller ? dynamic_cast<GameScreen*>(controller->currentScreen().get()) : nullptr;
    const std::shared_ptr<GameEngine> engine = screen != nullptr ? screen->engine() : nullptr;
    if (!engine || screen->loadingStage() < 5) return;
    state->press = &press;
    if (state->engine.lock() != engine || !state->jumper) {
      press(false);  // a touch the last run's plan held
      state->tapped = false;
      state->tutorialFrames = 0;
      state->engine = engine;
      state->jumper = std::make_unique<ScriptedJumper>(engine->dogRecord(), setup().game.gravity_acc_y,
                                                       [raw = state.get()](bool down) { (*raw->press)(down); });
    }
    if (state->tapped) {  // the tap that ended the tutorial start, lifted
      press(false);
      state->tapped = false;
    } else if (engine->inTutorial() && ++state->tutorialFrames > kTutorialFrames) {
      press(true);
      state->tapped = true;
    } else {
      state->jumper->beforeFrame(*engine);  // its first jump ends the tutorial start as well
    }
    state->press = nullptr;
  };
}

}  // namespace game
