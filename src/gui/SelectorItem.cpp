/*
 * Keeps a card's lock flag, price and overlay in step. setLocked is the entry: locking looks up
 * the price and builds the overlay, and unlocking removes it directly or at the end of a fade.
 * removeOverlay is the common way out for rebuilding, instant unlocking and a finished fade, so
 * the fade handle and both overlay pointers are cleared together.
 */
#include "gui/SelectorItem.hpp"

#include <optional>
#include <utility>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopItemConfig.hpp"
#include "platform/contract_error.hpp"
#include "platform/ease.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "platform/transitions.hpp"
#include "utils/NumberFormatter.hpp"
#include "utils/PictureBox.hpp"

namespace game {

SelectorItem::~SelectorItem() = default;

void SelectorItem::setLocked(bool locked, bool animated) {
  // Checked before anything is changed, so a refused call leaves the card as it was.
  if (locked && animated) throw platform::ContractError(kNotSupported);
  locked_ = locked;
  if (locked) {
    const auto price = petShopPrice(loadPetShopItems(platform::current().data()), look_.section, petShopItemId());
    // A missing price is logged and counts as 0; the card is still locked and gets its overlay.
    if (!price) AppController::log("Error: no price for", petShopItemId());
    price_ = price.value_or(0);
    buildOverlay();
    return;
  }
  if (!overlay_) return;
  if (!animated) {
    removeOverlay();
    return;
  }
  platform::TransitionParams params;
  params.time = kFadeTime;
  params.ease = platform::ease::inQuad;
  // The card owns the fade's handle, and the callback refers back to the card only weakly, so a
  // running fade does not keep it alive.
  std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
  params.onComplete = [weak] {
    if (auto self = weak.lock()) static_cast<SelectorItem&>(*self).removeOverlay();
  };
  fade_ = platform::current().transitions().to(overlay_, {{platform::Property::Alpha, 0}}, std::move(params));
}

// Clears an earlier overlay first, so that locking twice does not stack two of them.
void SelectorItem::buildOverlay() {
  removeOverlay();
  overlay_ = platform::Group::create();
  overlay_->setName("lockOverlay");
  auto picture = AppController::resourceManager->getImage(look_.overlayPicture);
  picture->setReferencePoint(platform::ReferencePoint::TopLeft);
  picture->setX(0);
  picture->setY(0);
  overlay_->insert(picture);
  overlayPicture_ = picture;
  auto price = platform::Text::create(NumberFormatter::formatNumber(price_, Session::language), 0, 0, kPriceFont,
                                      kPriceFontSize);
  price->setName("price");
  // Dark on the overlay's light price tag.
  price->setTextColor(kPriceColor);
  price->setX(look_.priceX);
  const bool android = platform::current().system().platformName() == "Android";
  price->setY(android ? look_.priceYAndroid : look_.priceYOther);
  overlay_->insert(price);
  // Inside the overlay, positions count from the picture's top-left corner; this shift puts the
  // picture's middle on the card's origin. A picture of 200 by 300 moves the group to (-100,
  // -150).
  overlay_->setX(-picture->width() / 2);
  overlay_->setY(-picture->height() / 2);
  insert(overlay_);
}

void SelectorItem::removeOverlay() {
  fade_.cancel();
  if (overlay_) overlay_->removeSelf();
  overlay_.reset();
  overlayPicture_.reset();
}

std::optional<platform::Bounds> SelectorItem::priceTagBounds() const {
  if (!overlayPicture_) return std::nullopt;
  return pictureBox(*overlayPicture_, look_.priceTag);
}

// Leaves the overlay and the lock flag as they are.
void SelectorItem::destroy() { fade_.cancel(); }

}  // namespace game
