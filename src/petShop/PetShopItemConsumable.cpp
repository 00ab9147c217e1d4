/*
 * Shows a pack and turns a tap on it into either its help panel or a purchase. touchDown marks a
 * press on the question mark, cancelTouchDown undoes it, and select decides by where the press
 * began and ended. A purchase goes from the balance check through the confirming dialog to a
 * callback that changes the shared PetShopState and stores it.
 */
#include "petShop/PetShopItemConsumable.hpp"

#include <string>
#include <utility>

#include "core/AppController.hpp"
#include "core/SoundController.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopState.hpp"
#include "utils/TextFit.hpp"

namespace game {

namespace {

// The pack's title in the language in use; empty when the localized setup lacks it.
std::string storeTitle(const std::optional<std::string>& id) {
  // Each level is checked for presence and type, so a gap in the localized setup costs the pack
  // its title and nothing else.
  if (!id) return {};
  const nlohmann::json& setup = AppController::resourceManager->getLocalizedSetup();
  const auto store = setup.find("store");
  if (store == setup.end() || !store->is_object()) return {};
  const auto entry = store->find(*id);
  if (entry == store->end() || !entry->is_object()) return {};
  const auto title = entry->find("title");
  return title != entry->end() && title->is_string() ? title->get<std::string>() : std::string{};
}

}  // namespace

std::shared_ptr<PetShopItemConsumable> PetShopItemConsumable::create(std::shared_ptr<const PetShopItemConfig> node,
                                                                     std::weak_ptr<PetShop> browser) {
  return std::make_shared<PetShopItemConsumable>(Token{}, std::move(node), std::move(browser));
}

PetShopItemConsumable::PetShopItemConsumable(Token, std::shared_ptr<const PetShopItemConfig> node,
                                             std::weak_ptr<PetShop> browser)
    : PetShopItem(std::move(node), std::move(browser)) {
  const PetShopItemConfig& item = getItemConfig();
  addPicture(item.graphics.bg);
  addPicture(item.graphics.content);
  const std::string title = storeTitle(item.id);
  if (!title.empty()) {
    TextFit::fitWidth(*addLabel(title, 30, 255, 255, 255, 0, kTitleY), kTitleMaxWidth);
  }
  addPicture(item.graphics.price);
  addPriceLabel(item.priceStars);
  if (item.graphics.tooltip) {
    questionMark_ = addPicture(item.graphics.tooltip->questionMark);
    questionMarkSel_ = addPicture(item.graphics.tooltip->questionMarkSel);
    // Both marks lie at the same place; exactly one is to be seen at a time when both pictures
    // exist.
    if (questionMarkSel_) questionMarkSel_->setVisible(false);
    questionMarkArea_ = item.graphics.tooltip->questionMarkInteractiveArea;
  }
}

bool PetShopItemConsumable::hitsQuestionMark(double x, double y) const {
  // The rectangle is only filled in along with the mark, so the mark is tested first.
  return hasQuestionMark() && vandrel::Rect::containsPoint(questionMarkArea_, {x, y});
}

void PetShopItemConsumable::touchDown(double x, double y) {
  if (!hitsQuestionMark(x, y)) return;
  pressed_ = true;
  if (questionMarkSel_) questionMarkSel_->setVisible(true);
  // Not null here: a hit requires the mark to exist.
  questionMark_->setVisible(false);
}

void PetShopItemConsumable::cancelTouchDown() {
  if (!hasQuestionMark()) return;
  pressed_ = false;
  questionMark_->setVisible(true);
  if (questionMarkSel_) questionMarkSel_->setVisible(false);
}

void PetShopItemConsumable::select(double x, double y) {
  // Copied first because cancelTouchDown clears `pressed_`.
  const bool pressedMark = pressed_;
  cancelTouchDown();
  const bool onMark = hitsQuestionMark(x, y);
  // A press that slid off the mark ends here without a sound or a purchase. One that began
  // elsewhere and ended on the mark goes on and opens the panel.
  if (pressedMark && !onMark) return;
  SoundController::playSound("tap");
  auto shop = browser();
  if (!shop) return;
  const auto node = this->node();
  if (onMark) {
    if (shop->dialogs().toolTip) shop->dialogs().toolTip(node->graphics.tooltip->config);
    return;
  }
  // A balance equal to the price is enough: 50 stars buy a pack of 50.
  if (AppController::petShopState->getStars() < node->priceStars) {
    if (shop->dialogs().notEnoughtStars) shop->dialogs().notEnoughtStars({});
    return;
  }
  if (!shop->dialogs().reallyUnlock) return;
  // Captures the node rather than the view: the answer may come after the view is gone, and the
  // shared node keeps the price and the count alive until then.
  shop->dialogs().reallyUnlock([node](const std::string& result) {
    if (result != "unlock") return;
    PetShopState& state = *AppController::petShopState;
    state.addConsumables({node->consumableId, node->consumableCount});
    // Stock and balance both change before the one store, so the file written holds both. If
    // writing fails, the purchase still stands in memory and only a log line tells of it.
    state.addStars(-node->priceStars);
    if (!state.storePetShopState()) AppController::log("Error: the inventory could not be written.");
  });
}

}  // namespace game
