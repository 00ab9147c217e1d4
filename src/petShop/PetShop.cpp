/*
 * Shows one level of the item tree at a time as a strip of item views and turns touches on the
 * strip into calls on those views. Each level change runs through showLevel, which first retires
 * the old strip, then builds a view for each child and connects the new strip to onTouch. The
 * strip, the views and the shown node belong together and are replaced together. The object must
 * be owned by a shared pointer, since showing a level and handling a touch both call
 * shared_from_this.
 */
#include "petShop/PetShop.hpp"

#include <cmath>
#include <utility>

#include "petShop/PetShopItem.hpp"
#include "petShop/PetShopItemFactory.hpp"
#include "petShop/SlideShow.hpp"
#include "platform/platform.hpp"
#include "platform/timers.hpp"

namespace game {

std::shared_ptr<PetShop> PetShop::create() {
  auto root = std::make_shared<const PetShopItemConfig>(loadPetShopItems(platform::current().data()));
  return create(std::move(root), PetShopDialogs::windowController());
}

std::shared_ptr<PetShop> PetShop::create(std::shared_ptr<const PetShopItemConfig> root, PetShopDialogs dialogs) {
  // Token is private to the class, so outside code has to come through create and always gets a
  // shared pointer.
  return std::make_shared<PetShop>(Token{}, std::move(root), std::move(dialogs));
}

PetShop::PetShop(Token, std::shared_ptr<const PetShopItemConfig> root, PetShopDialogs dialogs)
    : root_(std::move(root)), dialogs_(std::move(dialogs)) {}

PetShop::~PetShop() { destroy(); }

void PetShop::openTopMenu() { showLevel(root_, true); }

void PetShop::openSection(const std::optional<std::string>& sectionId) {
  if (!sectionId) return;
  const PetShopItemConfig* section = findPetShopItem(root_->items, *sectionId);
  if (!section) return;
  // Shares ownership of the whole tree while pointing at the section inside it, so the section
  // stays valid as long as the pointer is held.
  showLevel(std::shared_ptr<const PetShopItemConfig>(root_, section), false);
}

void PetShop::moveToItem(const std::optional<std::string>& itemId) {
  if (!itemId || !node_ || !strip_) return;
  const auto& items = node_->items;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k].id == *itemId) {
      // Item k + 1 goes to the middle slot: the strip's left slot takes the one before it.
      strip_->setSelectedScreenIndex(static_cast<int>(k));
      return;
    }
  }
}

std::optional<std::string> PetShop::getCurrentItem() const {
  if (!node_ || !strip_ || node_->items.empty()) return std::nullopt;
  // The strip counts its screens from 1: index 1 stands for items[0].
  const int index = strip_->getSelectedScreenIndex();
  return node_->items[static_cast<std::size_t>(index - 1)].id;
}

// Keeps strip_ set, so the destructor destroys the same strip again after an explicit call. It
// must not call retireStrip, whose shared_from_this throws once the last owner is gone.
void PetShop::destroy() {
  if (strip_) strip_->destroy();
}

void PetShop::showLevel(std::shared_ptr<const PetShopItemConfig> node, bool topLevel) {
  // Has to come before the new node is stored, because it resets node_ and sectionId_; `node` is
  // held by value and survives that.
  retireStrip();
  topLevel_ = topLevel;
  node_ = std::move(node);
  sectionId_ = topLevel ? std::nullopt : node_->id;

  // The strip belongs to this object and holds the callback, so a strong pointer there would form
  // a cycle and neither would be freed.
  std::weak_ptr<PetShop> weak = std::static_pointer_cast<PetShop>(shared_from_this());
  std::vector<std::shared_ptr<platform::DisplayObject>> slots;
  for (const PetShopItemConfig& child : node_->items) {
    auto view = PetShopItemFactory::createItem(std::shared_ptr<const PetShopItemConfig>(node_, &child), weak);
    views_.push_back(view);
    slots.push_back(view);
  }
  strip_ = SlideShow::create(slots, kItemWidth, kGap, touchArea(), window());
  strip_->setX(kOriginX);
  strip_->setY(kOriginY);
  insert(strip_);
  strip_->setTouchEventCallback([weak](const vandrel::ui::TouchEvent& event) {
    if (auto self = weak.lock()) self->onTouch(event);
  });
}

void PetShop::retireStrip() {
  touched_.reset();
  moved_ = false;
  if (!strip_) return;
  // This may run inside the old strip's own touch dispatch: keep it (and with it its views) until a later
  // frame.
  strip_->destroy();
  strip_->removeSelf();
  retired_.push_back(std::move(strip_));
  strip_.reset();
  views_.clear();
  node_.reset();
  sectionId_.reset();
  std::weak_ptr<PetShop> weak = std::static_pointer_cast<PetShop>(shared_from_this());
  // The timer empties the whole list, so several level changes before it fires are cleared in one
  // go.
  reaper_ = platform::current().timers().performWithDelay(0, [weak](const platform::TimerEvent&) {
    if (auto self = weak.lock()) self->retired_.clear();
  });
}

void PetShop::onTouch(const vandrel::ui::TouchEvent& event) {
  if (!strip_) return;
  // Locals only from here on: a view's action may replace the strip and its views.
  auto self = std::static_pointer_cast<PetShop>(shared_from_this());
  auto strip = strip_;
  const platform::Point local = strip->contentToLocal({event.x, event.y});
  const double along = local.x - strip->getContentX();
  // Half of each gap counts towards the nearer item. With a pitch of 160 and a gap of 10,
  // positions from -5 up to 155 belong to item 0, and 155 gives item 1 with slotX -5.
  const double k = std::floor((along + kGap / 2) / kPitch);
  const double slotX = along - k * kPitch;
  const double slotY = local.y - window().y;
  std::shared_ptr<PetShopItem> view;
  // The range is checked before the conversion to an unsigned index; outside it `view` stays null
  // and the touch acts on no item.
  if (k >= 0 && k < static_cast<double>(views_.size())) view = views_[static_cast<std::size_t>(k)];

  switch (vandrel::ui::input::phaseOf(event)) {
    case vandrel::ui::TouchPhase::Began:
      touchStartX_ = event.x;
      touchStartY_ = event.y;
      moved_ = false;
      touched_ = view;
      if (view) view->touchDown(slotX, slotY);
      break;
    case vandrel::ui::TouchPhase::Moved:
      // A shift of exactly 10 still counts as a tap. Once moved_ is set it stays set until the
      // next touch begins, so bringing the finger back does not select.
      if (std::abs(event.x - touchStartX_) > kTouchSlop || std::abs(event.y - touchStartY_) > kTouchSlop) {
        moved_ = true;
        if (view) view->cancelTouchDown();
        // The view pressed first lets go too, should the finger have left it.
        if (touched_ && touched_ != view) touched_->cancelTouchDown();
        touched_.reset();
      }
      break;
    case vandrel::ui::TouchPhase::Ended:
      touched_.reset();
      // The view under the finger at release is the one selected; this may replace the level, so
      // touched_ is let go beforehand.
      if (!moved_ && view) view->select(slotX, slotY);
      break;
    case vandrel::ui::TouchPhase::Cancelled: {
      // The touch went to another object (the back button, the counter, a dialog): no press may stay shown.
      auto pressed = std::move(touched_);
      touched_.reset();
      if (pressed) pressed->cancelTouchDown();
      break;
    }
    case vandrel::ui::TouchPhase::Other:
      break;
  }
}

}  // namespace game
