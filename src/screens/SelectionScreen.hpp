#pragma once
// What the dog and theme selection screens share: a carousel framed by a background, a headline, a flat star
// counter and three buttons on one line (a way back, a way forward, and a pet-shop button that takes the
// forward button's place while the centred card is locked). The state data keeps the centred card
// (`currentItemIndex`), so that a return from the pet shop finds the same card.
#include <functional>
#include <memory>
#include <string>

#include "gui/Selector.hpp"
#include "gui/StarsCounterFlat.hpp"
#include "platform/handle.hpp"
#include "screens/IScreen.hpp"
#include "vandrel/ui/Button.hpp"

namespace game {

class SelectionScreen : public IScreen {
 public:
  static constexpr const char* kStateIndex = "currentItemIndex";
  static constexpr const char* kPetShopPicture = "graphics/dogSelection/petshopBtn.png";
  static constexpr const char* kPetShopPictureSel = "graphics/dogSelection/petshopBtnSel.png";

  ~SelectionScreen() override;

  void init(std::function<void()> ready) override;
  // On Android listens to the back key; registers the per-frame handler; jumps to the stored card.
  void open(const ScreenStateData& data) override;
  void cleanUp(std::function<void()> done) override;
  [[nodiscard]] ScreenStateData getCurrentStateData() override;

  [[nodiscard]] const std::shared_ptr<Selector>& selector() const { return selector_; }
  [[nodiscard]] const std::shared_ptr<StarsCounterFlat>& starsCounter() const { return counter_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& backButton() const { return back_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& forwardButton() const { return forward_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& petShopButton() const { return petShop_; }

 protected:
  struct Look {
    std::string background;
    bool selectorBelowBackground = false;
    std::string headline;
    std::string backPicture, backPictureSel;
    double backLeftLessQuarter = 0;  // the way back's left edge: a quarter of the content width less this
    std::string forwardPicture, forwardPictureSel;
  };
  SelectionScreen() = default;
  // Builds the screen; once, from the derived class's create.
  void build(const Look& look, std::shared_ptr<Selector> selector);
  // The way back (its button and the back key).
  virtual void goBack() = 0;
  // The back key going down, after "tap".
  virtual void backKeyDown() { goBack(); }

 private:
  void updateButtons();
  bool onKey(const platform::KeyEvent& event);

  std::shared_ptr<Selector> selector_;
  std::shared_ptr<StarsCounterFlat> counter_;
  std::shared_ptr<vandrel::ui::Button> back_, forward_, petShop_;
  platform::Handle backPressed_, forwardPressed_, petShopPressed_;
  platform::Handle frame_;
  platform::Handle keys_;
};

}  // namespace game
