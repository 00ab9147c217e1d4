#pragma once
// A plain screen standing in for one that is not built yet: the menu's background of the home theme under the
// screen's name, so the program never shows an empty stage. Like the menu it never calls its ready callback
// and hands over no state. Standing in for the game screen it hears the application's suspension as that
// screen does, logging "Game paused.".
#include <memory>

#include "screens/IScreen.hpp"

namespace game {

class PlaceholderScreen final : public IScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<PlaceholderScreen> create(ScreenName name);
  PlaceholderScreen(Token, ScreenName name);

  void init(std::function<void()> ready) override;
  void open(const ScreenStateData& data) override;
  void cleanUp(std::function<void()> done) override;
  [[nodiscard]] ScreenStateData getCurrentStateData() override { return nullptr; }
  [[nodiscard]] bool hasOnAppSuspended() const override { return name_ == ScreenName::GameScreen; }
  void onAppSuspended() override;

  [[nodiscard]] ScreenName name() const { return name_; }

 private:
  ScreenName name_;
};

}  // namespace game
