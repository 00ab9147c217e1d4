#pragma once
// The pet-shop screen: background, headline, the flat star counter, the back button and the shop browser.
// Its state data is a list of two entries: the open section's id (null on the section list) and the id of
// the item in the strip's left slot (null when none is shown).
//
// Back (button, or the back key on Android): the back callback when one is set (a selection screen sets one
// to be returned to at once); else on the section list the previous screen of the history; else the section
// list with the section just left in the middle slot.
#include <functional>
#include <memory>

#include "platform/handle.hpp"
#include "screens/IScreen.hpp"

namespace vandrel::ui {
class Button;
}

namespace game {

class PetShop;
class StarsCounterFlat;

class PetShopScreen final : public IScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kBackground = "graphics/petShopScreen/bg.jpg";
  static constexpr const char* kHeadline = "graphics/petShopScreen/headline.png";
  static constexpr const char* kBackButton = "graphics/petShopScreen/backBtn.png";
  static constexpr const char* kBackButtonSel = "graphics/petShopScreen/backBtnSel.png";

  static std::shared_ptr<PetShopScreen> create();
  explicit PetShopScreen(Token);
  ~PetShopScreen() override;

  void init(std::function<void()> ready) override;
  void open(const ScreenStateData& data) override;
  void cleanUp(std::function<void()> done) override;
  [[nodiscard]] ScreenStateData getCurrentStateData() override;

  void setBackButtonCallback(std::function<void()> callback) { backCallback_ = std::move(callback); }

  [[nodiscard]] const std::shared_ptr<PetShop>& petShop() const { return shop_; }
  [[nodiscard]] const std::shared_ptr<StarsCounterFlat>& starsCounter() const { return counter_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& backButton() const { return backButton_; }

 private:
  void build();
  void back();

  std::shared_ptr<StarsCounterFlat> counter_;
  std::shared_ptr<vandrel::ui::Button> backButton_;
  std::shared_ptr<PetShop> shop_;
  std::function<void()> backCallback_;
  platform::Handle backButtonListener_;
  platform::Handle keyListener_;
};

}  // namespace game
