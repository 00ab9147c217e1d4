/*
 * Gives the item views their shared building steps: each helper makes a picture or a text, places
 * it relative to the group's origin and inserts it at once. The order of the calls in a view's
 * constructor is therefore its drawing order.
 */
#include "petShop/PetShopItem.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "localization/ResourceManager.hpp"
#include "utils/NumberFormatter.hpp"
#include "utils/TextFit.hpp"

namespace game {

PetShopItem::PetShopItem(std::shared_ptr<const PetShopItemConfig> node, std::weak_ptr<PetShop> browser)
    : node_(std::move(node)), browser_(std::move(browser)) {}

std::shared_ptr<platform::DisplayObject> PetShopItem::addPicture(const std::string& path) {
  // Views pass optional paths straight in, so a caller that keeps the result must allow for
  // nullptr.
  if (path.empty()) return nullptr;
  auto picture = AppController::resourceManager->getImage(path);
  picture->setX(0);
  picture->setY(0);
  insert(picture);
  return picture;
}

std::shared_ptr<platform::Text> PetShopItem::addLabel(const std::string& text, double size, int r, int g, int b,
                                                      double x, double y) {
  auto label = platform::Text::create(text, 0, 0, kFont, size);
  // The display layer takes fractions: a red of 51 becomes 51 / 255 = 0.2.
  label->setTextColor(
      {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1.0F});
  label->setX(x);
  label->setY(y);
  insert(label);
  return label;
}

std::shared_ptr<platform::Text> PetShopItem::addPriceLabel(int price) {
  auto label = addLabel(NumberFormatter::formatNumber(price, Session::language), 40, 47, 61, 58, kPriceX, kPriceY);
  // Fitted only once the text is set, since its width depends on the digits and the language's
  // separators.
  TextFit::fitWidth(*label, kPriceMaxWidth);
  return label;
}

}  // namespace game
