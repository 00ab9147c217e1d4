#pragma once
// The game-over dialog: the headline, the distance run ("12.5 m"), play again and the resurrect button with
// its price, the main-menu and post buttons in the visible screen's bottom-left corner and the star balance in
// its top-right corner. Results: "playAgain", "ressurect", "menu", "facebook", "hwBack".
//
// The corner controls follow the visible screen while the dialog is open: after a resize they stand where a
// dialog opened at the new size puts them.
//
// The post button works once: pressing it reports "facebook" and leaves the dialog open with an inert picture
// in its place. Every other way out destroys the star counter, which lives exactly as long as the dialog is
// open.
#include <memory>
#include <string>

#include "gui/dialogs/DialogBase.hpp"

namespace vandrel::ui {
class TextButton;
}

namespace game {

class StarsCounterSimple;

class GameOverDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kFont = "tolvane";
  static constexpr double kDistanceSize = 100;
  static constexpr double kPriceSize = 50;

  static std::shared_ptr<GameOverDialog> create(double distance, int price, DialogCallback onResult);
  GameOverDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}

  // The distance as the dialog writes it: "12.5 m", "50 m", "0 m".
  [[nodiscard]] static std::string distanceText(double distance);

  [[nodiscard]] const std::shared_ptr<platform::Text>& distanceLabel() const { return distance_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::TextButton>& ressurectButton() const { return ressurect_; }
  [[nodiscard]] const std::shared_ptr<StarsCounterSimple>& starsCounter() const { return counter_; }
  // The post button until it is pressed, then nullptr.
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& facebookButton() const { return facebook_; }

 protected:
  void onSelected(const std::string& btnId) override;
  void beforeRemoval() override;

 private:
  void build(double distance, int price);
  void replacePostButton();
  void placeCornerControls();

  std::shared_ptr<platform::Text> distance_;
  std::shared_ptr<vandrel::ui::TextButton> ressurect_;
  std::shared_ptr<vandrel::ui::Button> menu_;
  std::shared_ptr<vandrel::ui::Button> facebook_;
  std::shared_ptr<platform::DisplayObject> posted_;  // the inert picture in the post button's place
  std::shared_ptr<StarsCounterSimple> counter_;
  platform::Handle screenListener_;
};

}  // namespace game
