#pragma once
// The screen contract: what every screen offers the screen controller. A screen is a display group built by a
// constructor without arguments.
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/display.hpp"

namespace game {

// A record that only the screen itself understands; the controller and the history pass it on untouched. Null
// stands for absent.
using ScreenStateData = nlohmann::json;

enum class ScreenName { MenuScreen, InfoScreen, GameScreen, SelectDogScreen, SelectThemeScreen, PetShopScreen };

std::string_view screenNameText(ScreenName name);

class IScreen : public platform::Group {
 public:
  ~IScreen() override = default;

  // Prepares the screen; calls `ready` when it may be opened (at once, frames later, or never).
  virtual void init(std::function<void()> ready) = 0;
  // Starts listeners and per-frame work, restoring the given state (null: none).
  virtual void open(const ScreenStateData& data) = 0;
  // Stops every listener, per-frame handler, timer and transition, then calls `done` (when given) before
  // returning.
  virtual void cleanUp(std::function<void()> done) = 0;
  // What the history keeps for the screen; null for nothing.
  [[nodiscard]] virtual ScreenStateData getCurrentStateData() = 0;
  // Optional: a screen that reacts to the application's suspension answers true and overrides onAppSuspended.
  [[nodiscard]] virtual bool hasOnAppSuspended() const { return false; }
  virtual void onAppSuspended() {}
  // The application is ending and writes the player's files next: credit what the screen holds uncredited.
  virtual void onAppExiting() {}

 protected:
  IScreen() = default;
};

}  // namespace game
