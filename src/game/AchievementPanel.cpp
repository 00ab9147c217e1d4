/*
 * Shows queued achievements one after another as a chain of callbacks: animate starts it, showNext
 * builds the icon and title, slideIn brings the banner to the middle and starts the hold timer,
 * and slideOut hands back to showNext until the queue is used up. While busy_ is set, animate only
 * adds to the queue. The callbacks hold weak pointers and do nothing once the panel is gone.
 */
#include "game/AchievementPanel.hpp"

#include <nlohmann/json.hpp>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/ease.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "platform/timers.hpp"
#include "platform/transitions.hpp"

namespace game {

namespace {

constexpr double kIconLeft = 9;
constexpr double kIconTop = 7;
constexpr double kTitleX = 196;
constexpr double kTitleYAndroid = 28;
constexpr double kTitleYOther = 20;

}  // namespace

// Token is private, so the constructor can be public for make_shared while other code has to come
// through here; slideIn needs the shared ownership for shared_from_this.
std::shared_ptr<AchievementPanel> AchievementPanel::create() {
  return std::make_shared<AchievementPanel>(Token{});
}

AchievementPanel::AchievementPanel(Token) : loader_({{"@2", 2}}, kIconRoot) {
  placeBar();
  loader_.loadFile(kIconSheet);
  setVisible(false);
}

void AchievementPanel::placeBar() {
  if (bar_) bar_->removeSelf();
  bar_ = AppController::resourceManager->getImage(kBarImage);
  bar_->setReferencePoint(platform::ReferencePoint::TopLeft);
  bar_->setX(0);
  bar_->setY(0);
  // Position 0 keeps the bar ahead of the icon and title in the group, also when reskin swaps it
  // while they show.
  insert(0, bar_);
}

void AchievementPanel::reskin() { placeBar(); }

AchievementPanel::~AchievementPanel() = default;

void AchievementPanel::animate(const std::string& id) {
  queue_.push_back(id);
  if (!busy_) showNext();
}

void AchievementPanel::clear() {
  if (icon_) icon_->removeSelf();
  if (title_) title_->removeSelf();
  icon_.reset();
  title_.reset();
  transition_.cancel();
  holdTimer_.cancel();
  setVisible(false);
}

void AchievementPanel::showNext() {
  ++position_;
  // Shown ids stay in the queue until the last is done: with two queued, position_ goes 1, 2, then
  // 3 exceeds the size, and queue and position start over.
  if (position_ > queue_.size()) {
    queue_.clear();
    position_ = 0;
    return;
  }
  const std::string id = queue_[position_ - 1];
  clear();
  const nlohmann::json& defs = AppController::resourceManager->getAchievementDef();
  const auto def = defs.find(id);
  // An id without a definition still slides in with the bare bar, so the ids behind it get their
  // turn.
  if (def != defs.end() && def->is_object()) {
    const std::string iconName = def->value("icon", std::string());
    if (!iconName.empty()) {
      auto [sprite, frame] = loader_.getSprite(iconName, kIconSheet);
      sprite->setReferencePoint(platform::ReferencePoint::TopLeft);
      sprite->setX(kIconLeft);
      sprite->setY(kIconTop);
      icon_ = sprite;
      insert(icon_);
    }
    title_ = platform::Text::create(def->value("title", std::string()), 0, 0, kTitleFont, kTitleSize);
    title_->setX(kTitleX);
    title_->setY(platform::current().system().platformName() == "Android" ? kTitleYAndroid : kTitleYOther);
    insert(title_);
  }
  slideIn();
}

void AchievementPanel::slideIn() {
  busy_ = true;
  transition_.cancel();
  holdTimer_.cancel();
  const Setup settings = setup();
  // Say the safe zone is 1000 wide, the border 40, the content 900 and the banner 500: it starts
  // at x 960, rests at 450 - 250 = 200 and leaves to -540.
  setX(settings.safeZone.width - settings.safeBorder.width);
  setVisible(true);
  const double contentWidth = platform::current().options().display.contentWidth;
  std::weak_ptr<AchievementPanel> weak = std::static_pointer_cast<AchievementPanel>(shared_from_this());
  platform::TransitionParams params;
  params.time = kSlideInTime;
  params.ease = platform::ease::outExpo;
  params.onComplete = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->holdTimer_ =
        platform::current().timers().performWithDelay(kHoldTime, [weak](const platform::TimerEvent&) {
          if (auto panel = weak.lock()) panel->slideOut();
        });
  };
  transition_ = platform::current().transitions().to(
      shared_from_this(), {{platform::Property::X, contentWidth / 2 - width() / 2}}, std::move(params));
}

void AchievementPanel::slideOut() {
  const double border = setup().safeBorder.width;
  std::weak_ptr<AchievementPanel> weak = std::static_pointer_cast<AchievementPanel>(shared_from_this());
  platform::TransitionParams params;
  params.time = kSlideOutTime;
  params.ease = platform::ease::inExpo;
  params.onComplete = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->setVisible(false);
    // Cleared before showNext, which returns without touching the flag when the queue is used up;
    // slideIn sets it again for a further id.
    self->busy_ = false;
    self->showNext();
  };
  transition_ = platform::current().transitions().to(
      shared_from_this(), {{platform::Property::X, -border - width()}}, std::move(params));
}

}  // namespace game
