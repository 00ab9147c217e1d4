#pragma once
// The one screen switcher: shows exactly one screen at a time, opened by name, keeps the history for `back`
// with each entry's state data, and passes the application's suspension on to the screen shown.
//
// A screen may switch away inside its own handler (a button of the screen itself): the old screen is cleaned
// up and removed at once, but destroyed only on the next frame, so the handler that asked for the switch
// returns into a live object. Code after a switch uses only locals.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "screens/IScreen.hpp"
#include "screens/ScreenHistory.hpp"

namespace game {

class ScreenController final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  using Factory = std::function<std::shared_ptr<IScreen>(ScreenName)>;

  // The game's screens (ScreenFactory); tests pass their own.
  static std::shared_ptr<ScreenController> create(Factory factory = {});
  ScreenController(Token, Factory factory);
  ~ScreenController() override;

  void menuScreen(const ScreenStateData& data = nullptr);
  void infoScreen(const ScreenStateData& data = nullptr);
  void selectDogScreen(const ScreenStateData& data = nullptr);
  void selectThemeScreen(const ScreenStateData& data = nullptr);
  void gameScreen(const ScreenStateData& data = nullptr);
  void petShopScreen(const ScreenStateData& data = nullptr);
  // The previous screen of the history with the state it was left in; nothing with fewer than two entries.
  void back();
  // The shown screen's onAppSuspended, when it has one.
  void appSuspended();
  // The shown screen's onAppExiting.
  void appExiting();

  // The screen shown; null before the first screen and inside a switch.
  [[nodiscard]] const std::shared_ptr<IScreen>& currentScreen() const { return currentScreen_; }
  [[nodiscard]] const ScreenHistory& history() const { return history_; }
  // Screens left and not yet destroyed (they go on the next frame).
  [[nodiscard]] std::size_t retiredCount() const { return retired_.size(); }

 private:
  void showScreen(ScreenName name, bool push, const ScreenStateData& data);
  void retire(const std::shared_ptr<IScreen>& old);

  Factory factory_;
  ScreenHistory history_;
  std::shared_ptr<IScreen> currentScreen_;
  std::vector<std::shared_ptr<IScreen>> retired_;
  platform::Handle reaper_;
};

}  // namespace game
