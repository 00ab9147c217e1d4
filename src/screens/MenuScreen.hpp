#pragma once
// The main menu: the home theme's background, play, information, tools, the game network's dashboard, the
// social post of the best score, the best score itself and the star counter that leads into the pet shop.
// Everything is built by the constructor; `init` never calls its ready callback, so `open` never runs.
#include <memory>
#include <vector>

#include "platform/handle.hpp"
#include "screens/IScreen.hpp"

namespace vandrel::ui {
class Button;
}

namespace game {

class StarsCounter;

class MenuScreen final : public IScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<MenuScreen> create();
  explicit MenuScreen(Token) {}

  void init(std::function<void()> ready) override;
  void open(const ScreenStateData& data) override;
  // Destroys the star counter (it stops following the balance) and stops listening to the buttons.
  void cleanUp(std::function<void()> done) override;
  [[nodiscard]] ScreenStateData getCurrentStateData() override { return nullptr; }

  // The best score as the menu writes it: the plain number and " m".
  [[nodiscard]] static std::string bestScoreText(double bestScore);

  [[nodiscard]] const std::shared_ptr<StarsCounter>& starsCounter() const { return stars_; }

 private:
  void build();
  void addButton(const std::string& name, const std::string& picture, const std::string& pressed, double fx,
                 double fy, double x, double y, std::function<void()> action);

  std::shared_ptr<StarsCounter> stars_;
  std::vector<platform::Handle> presses_;
};

}  // namespace game
