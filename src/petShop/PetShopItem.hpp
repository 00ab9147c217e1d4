#pragma once
// An item view of the pet shop's strip: a display group whose pictures are centred on its origin, the middle
// of its slot, drawn in the order the item tree lists them. Points handed to it are in slot units, measured
// from the top-left corner of its slot.
#include <memory>
#include <string>

#include "petShop/PetShopItemConfig.hpp"
#include "platform/display.hpp"

namespace game {

class PetShop;

class PetShopItem : public platform::Group {
 public:
  static constexpr const char* kFont = "tolvane";
  // The price on a price tag, from the slot's middle: right of the tag's star, at most this wide.
  static constexpr double kPriceX = 15;
  static constexpr double kPriceY = 92;
  static constexpr double kPriceMaxWidth = 82;

  ~PetShopItem() override = default;

  virtual void touchDown(double x, double y) = 0;
  virtual void cancelTouchDown() = 0;
  virtual void select(double x, double y) = 0;
  [[nodiscard]] const PetShopItemConfig& getItemConfig() const { return *node_; }

 protected:
  // `node` stays alive with the view (it shares the tree's ownership).
  PetShopItem(std::shared_ptr<const PetShopItemConfig> node, std::weak_ptr<PetShop> browser);

  // A picture of ResourceManager centred on the slot, on top of what the view holds; nullptr for an empty path.
  std::shared_ptr<platform::DisplayObject> addPicture(const std::string& path);
  // One line of "tolvane" centred on (x, y) from the slot's middle, colour in 0 … 255.
  std::shared_ptr<platform::Text> addLabel(const std::string& text, double size, int r, int g, int b, double x,
                                           double y);
  // The price in the language's number form on the price tag.
  std::shared_ptr<platform::Text> addPriceLabel(int price);
  [[nodiscard]] std::shared_ptr<PetShop> browser() const { return browser_.lock(); }
  [[nodiscard]] std::shared_ptr<const PetShopItemConfig> node() const { return node_; }

 private:
  std::shared_ptr<const PetShopItemConfig> node_;
  std::weak_ptr<PetShop> browser_;
};

}  // namespace game
