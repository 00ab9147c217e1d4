#pragma once
// The pet-shop browser: the section list of the item tree or the items of one section on a strip of three
// slots, and the taps on the strip turned into the item views' actions.
//
// A level change inside a view's own handler (a section opening itself) is safe: the old strip and its views
// are taken off at once and destroyed on a later frame, so the handler returns into live objects.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "petShop/PetShopDialogs.hpp"
#include "petShop/PetShopItemConfig.hpp"
#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/ui/PlatformInput.hpp"

namespace game {

class PetShopItem;
class SlideShow;

class PetShop final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double kItemWidth = 150;
  static constexpr double kItemHeight = 250;
  static constexpr double kGap = 10;
  static constexpr double kPitch = kItemWidth + kGap;
  static constexpr int kSlots = 3;
  static constexpr double kTouchSlop = 10;
  // Around the strip's origin, the centre of the content area.
  static constexpr double kOriginX = 240;
  static constexpr double kOriginY = 160;
  static vandrel::Rect window() { return {-235, -95, kSlots * kPitch - kGap, kItemHeight}; }
  static vandrel::Rect touchArea() { return {-285, -190, 570, 380}; }

  // Over the `petShop` module of the running platform, and the dialog layer's dialogs.
  static std::shared_ptr<PetShop> create();
  static std::shared_ptr<PetShop> create(std::shared_ptr<const PetShopItemConfig> root, PetShopDialogs dialogs);
  PetShop(Token, std::shared_ptr<const PetShopItemConfig> root, PetShopDialogs dialogs);
  ~PetShop() override;

  void openTopMenu();
  // A top-level section's id (the first match); any other id, or none, changes nothing.
  void openSection(const std::optional<std::string>& sectionId);
  // Puts the item in the middle slot; an id the shown level does not hold, or none, changes nothing.
  void moveToItem(const std::optional<std::string>& itemId);
  // Absent on the section list (and before any level is shown).
  [[nodiscard]] std::optional<std::string> getCurrentSection() const { return sectionId_; }
  // The id of the item in the strip's left slot; absent while no level or no item is shown.
  [[nodiscard]] std::optional<std::string> getCurrentItem() const;
  [[nodiscard]] bool isTopLevel() const { return topLevel_; }
  void destroy();

  [[nodiscard]] const PetShopDialogs& dialogs() const { return dialogs_; }
  void setDialogs(PetShopDialogs dialogs) { dialogs_ = std::move(dialogs); }
  [[nodiscard]] const std::shared_ptr<SlideShow>& strip() const { return strip_; }
  [[nodiscard]] const std::vector<std::shared_ptr<PetShopItem>>& views() const { return views_; }

 private:
  void showLevel(std::shared_ptr<const PetShopItemConfig> node, bool topLevel);
  void retireStrip();
  void onTouch(const vandrel::ui::TouchEvent& event);

  std::shared_ptr<const PetShopItemConfig> root_;
  PetShopDialogs dialogs_;
  std::shared_ptr<const PetShopItemConfig> node_;
  std::optional<std::string> sectionId_;
  bool topLevel_ = true;
  std::vector<std::shared_ptr<PetShopItem>> views_;
  std::shared_ptr<SlideShow> strip_;
  double touchStartX_ = 0, touchStartY_ = 0;
  bool moved_ = false;
  std::shared_ptr<PetShopItem> touched_;  // the view the touch went down on, while its press may show
  // Strips taken off inside a dispatch, with their views; dropped on the next frame.
  std::vector<std::shared_ptr<platform::DisplayObject>> retired_;
  platform::Handle reaper_;
};

}  // namespace game
