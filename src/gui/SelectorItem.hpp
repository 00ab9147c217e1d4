#pragma once
// What the dog and theme cards of the carousels share: a display group centred on its own origin that shows the
// record's pictures and, while the record's pet-shop item is locked, a lock overlay with the price in stars.
// The only change of state is locked → unlocked: at once, or by fading the overlay out (the card counts as
// unlocked from the start of the fade).
#include <memory>
#include <optional>
#include <string>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class SelectorItem : public platform::Group {
 public:
  static constexpr const char* kNotSupported = "Not supported";
  static constexpr const char* kPriceFont = "tolvane";
  static constexpr double kPriceFontSize = 40;
  static constexpr double kFadeTime = 800;
  static constexpr platform::Color kPriceColor{0x6b / 255.0f, 0x3d / 255.0f, 0x16 / 255.0f, 1};

  ~SelectorItem() override;

  // Locking with animation raises "Not supported". Locking without it looks the price up and builds the
  // overlay; unlocking fades the overlay out (animated) or removes it at once, stopping a running fade.
  void setLocked(bool locked, bool animated);
  [[nodiscard]] bool isLocked() const { return locked_; }
  // The price in stars; known only when the card was built locked (0 otherwise).
  [[nodiscard]] int getPrice() const { return price_; }
  // Stops the overlay's fade, if running.
  void destroy();

  // The record's pet-shop item: its inventory key and its row in the item tree.
  [[nodiscard]] virtual const std::string& petShopItemId() const = 0;
  // The pet-shop section that prices the card ("pets" or "themes").
  [[nodiscard]] const std::string& sectionId() const { return look_.section; }

  // Present while locked or fading out.
  [[nodiscard]] const std::shared_ptr<platform::Group>& lockOverlay() const { return overlay_; }
  [[nodiscard]] bool isFading() const { return fade_.active(); }
  // Where the overlay's price tag (its star included) lies on screen; nothing without an overlay.
  [[nodiscard]] std::optional<platform::Bounds> priceTagBounds() const;

  // How a kind of card shows its lock.
  struct LockLook {
    std::string overlayPicture;
    double priceX = 0;
    double priceYAndroid = 0;
    double priceYOther = 0;
    std::string section;
    // The price tag's box on the overlay picture, in units from its top-left corner.
    platform::Bounds priceTag;
  };

 protected:
  explicit SelectorItem(LockLook look) : look_(std::move(look)) {}

 private:
  void buildOverlay();
  void removeOverlay();

  LockLook look_;
  bool locked_ = false;
  int price_ = 0;
  std::shared_ptr<platform::Group> overlay_;
  std::shared_ptr<platform::DisplayObject> overlayPicture_;
  platform::Handle fade_;
};

}  // namespace game
