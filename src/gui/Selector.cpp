/*
 * Turns touches on the strip into actions on the centred card. build wires up the slide show,
 * whose input manager hands touch events to touched; that updates which cards are visible and
 * passes a tap's card to actOn. An unlocked card goes to the derived class's choose, while a
 * locked one leads to a dialog whose answer reaches unlock, or, through loadSelection, to the pet
 * shop. Card indexes count from 1 towards the slide show and from 0 in items_.
 */
#include "gui/Selector.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "petShop/PetShopState.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/ui/BasicScreenInputManager.hpp"
#include "vandrel/ui/BasicScreenLayoutManager.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"

namespace game {

namespace {

// The answer to the unlock confirmation, on the card and at the price captured at the tap.
void unlock(const std::weak_ptr<SelectorItem>& card, const std::string& itemId, int price) {
  auto& inventory = *AppController::petShopState;
  // A card unlocked in the meantime is not paid for twice.
  if (!inventory.isNonConsumableLocked(itemId)) return;
  // The lock is cleared and the stars are taken before the state is stored, so one save covers
  // both. With 700 stars and a price of 500, 200 are left.
  inventory.setNonConsumableLocked({itemId, false});
  inventory.addStars(-price);
  inventory.storePetShopState();
  // The card may be gone when the answer comes; the purchase stands without it.
  if (auto item = card.lock()) item->setLocked(false, true);
}

}  // namespace

Selector::Selector(double step, std::string sectionId) : step_(step), sectionId_(std::move(sectionId)) {}

Selector::~Selector() = default;

// Needs the selector to be owned by a shared_ptr already, because shared_from_this throws
// otherwise; a constructor is therefore too early to call it.
void Selector::build(std::vector<std::shared_ptr<SelectorItem>> items, std::optional<int> storedIndex) {
  const Setup& settings = setup();
  auto layout =
      std::make_shared<vandrel::ui::BasicScreenLayoutManager>(vandrel::ui::Orientation::HORIZONTAL, step_);
  auto input = std::make_shared<vandrel::ui::BasicScreenInputManager>(
      settings.safeZone.width, settings.safeZone.height, vandrel::ui::Orientation::HORIZONTAL);
  auto slide = std::make_shared<vandrel::ui::BasicScreenSlideManager>(kSlideTime);
  show_ = vandrel::ui::ScreenSlideShow::create(layout, input, std::move(slide));
  items_ = std::move(items);
  // The slide show counts from 1, so items_[0] becomes screen 1 and a stored index of 3 starts at
  // items_[2].
  for (std::size_t i = 0; i < items_.size(); ++i) show_->insertScreenAt(items_[i], static_cast<int>(i) + 1);
  // Held weakly, so that the callback does not keep the selector alive through its own slide show.
  std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
  input->setTouchEventCallback([weak](const platform::TouchEvent& event) {
    if (auto self = weak.lock()) static_cast<Selector&>(*self).touched(event);
  });
  insert(show_);
  storedIndex_ = storedIndex;
  show_->setSelectedScreenIndex(storedIndex.value_or(1), false);
  cullItems();
}

int Selector::getCurrentItemIndex() const {
  const int n = static_cast<int>(items_.size());
  if (n == 0) return 1;
  return std::clamp(show_->getSelectedScreenIndex(), 1, n);
}

// Returns a reference, so the empty case needs a static null pointer that outlives the call.
const std::shared_ptr<SelectorItem>& Selector::currentItem() const {
  static const std::shared_ptr<SelectorItem> none;
  if (items_.empty()) return none;
  return items_[static_cast<std::size_t>(getCurrentItemIndex() - 1)];
}

bool Selector::isCurrentItemLocked() const {
  const auto& item = currentItem();
  return item && item->isLocked();
}

void Selector::setCurrentItem(std::optional<int> index) {
  if (!index) return;
  show_->setSelectedScreenIndex(*index, false);
  cullItems();
}

void Selector::cullItems() {
  const double position = show_->getPosition();
  // The position is compared exactly: while the strip rests, repeated calls end here. culled_ lets
  // the first call through even at position 0.
  if (culled_ && position == culledAt_) return;
  culled_ = true;
  culledAt_ = position;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const double offset = static_cast<double>(i) * step_ - position;
    // With a step of 300 and the position at 300, the second card has offset 0, its neighbours
    // -300 and 300, and the fourth card, at 600, is hidden.
    items_[i]->setVisible(std::abs(offset) < 2 * step_);
  }
}

void Selector::touched(const platform::TouchEvent& event) {
  cullItems();
  if (event.phase == platform::TouchPhase::Began) {
    touchStart_ = {event.x, event.y};
    return;
  }
  if (event.phase != platform::TouchPhase::Ended) return;
  // Each axis is checked on its own: from (100, 50), a release at (109, 59) is a tap, but one at
  // (110, 50) is not.
  if (std::abs(event.x - touchStart_.x) >= kTapDistance || std::abs(event.y - touchStart_.y) >= kTapDistance)
    return;
  SoundController::playSound("tap");
  // Captured now: the release has already started the slide, which may end on another card.
  if (auto item = currentItem()) actOn(item);
}

void Selector::actOn(const std::shared_ptr<SelectorItem>& item) {
  if (!item->isLocked()) {
    choose(*item);
    return;
  }
  const int price = item->getPrice();
  // A balance equal to the price is enough. The dialog's answer holds the card weakly and its id
  // and price by value, so it can be handled after the card is gone.
  if (AppController::petShopState->getStars() >= price) {
    std::weak_ptr<SelectorItem> card = item;
    AppController::windowController->reallyUnlockDialog(
        [card, itemId = item->petShopItemId(), price](const std::string& result) {
          if (result == "unlock") unlock(card, itemId, price);
        });
  } else {
    AppController::windowController->notEnoughtStarsDialog({});
  }
}

void Selector::loadSelection() {
  const std::shared_ptr<SelectorItem> item = currentItem();
  if (!item) return;
  if (!item->isLocked()) {
    choose(*item);
    return;
  }
  auto controller = AppController::screenController;
  controller->petShopScreen(nlohmann::json::array({sectionId_, item->petShopItemId()}));
  // The shop's back button and back key return straight to the selection, at the card centred now.
  if (auto shop = std::dynamic_pointer_cast<PetShopScreen>(controller->currentScreen())) {
    shop->setBackButtonCallback([] { AppController::screenController->back(); });
  }
}

void Selector::destroy() {
  for (const auto& item : items_) item->destroy();
  // show_ is null until build has run.
  if (show_) show_->destroy();
}

}  // namespace game
