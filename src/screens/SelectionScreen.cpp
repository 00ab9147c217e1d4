/*
 * Lays out a selection page around the selector it is given and keeps the buttons in step with the
 * current item. A derived class calls `build` once from its `create`; `open` then starts a frame
 * listener that culls the items and swaps the forward and pet-shop buttons. Presses and the back
 * key end in the derived class's way back or in the selector's `loadSelection`. `cleanUp` stops
 * the listeners before it destroys the selector they use.
 */
#include "screens/SelectionScreen.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/system.hpp"
#include "vandrel/ui/ButtonEvent.hpp"

namespace game {

namespace {

constexpr double kButtonsY = 280;
constexpr platform::Color kBackdrop{0x1e / 255.0f, 0x2a / 255.0f, 0x55 / 255.0f, 1};
// Both right-hand buttons are placed by their right edge: at a content width of 480, forward ends
// at 360 + 87 = 447 and the pet shop 21 further, at 468.
constexpr double kForwardRightBeyondThreeQuarters = 87;
constexpr double kPetShopBeyondForward = 21;

bool onAndroid() { return platform::current().system().platformName() == "Android"; }

std::shared_ptr<vandrel::ui::Button> makeButton(const std::string& picture, const std::string& pressed,
                                                const char* name) {
  const auto& resources = *AppController::resourceManager;
  auto button = vandrel::ui::Button::create(resources.getImage(picture), resources.getImage(pressed));
  button->setName(name);
  return button;
}

// Plays "tap" and runs the action on the button's press.
platform::Handle onPress(vandrel::ui::Button& button, std::function<void()> action) {
  return button.addButtonListener([action = std::move(action)](const vandrel::ui::ButtonEvent& e) {
    if (e.phase != vandrel::ui::ButtonPhase::Selected) return;
    SoundController::playSound("tap");
    action();
  });
}

}  // namespace

SelectionScreen::~SelectionScreen() = default;

// The screen must already be owned by a shared pointer, as the handlers below are made from
// `shared_from_this`, and the selector must not be null.
void SelectionScreen::build(const Look& look, std::shared_ptr<Selector> selector) {
  const Setup& settings = setup();
  const auto& display = platform::current().options().display;
  const auto& metrics = platform::current().metrics();
  const double width = display.contentWidth;
  const double ox = metrics.screenOriginX;
  const double oy = metrics.screenOriginY;
  const auto& resources = *AppController::resourceManager;

  selector_ = std::move(selector);
  selector_->setX(width / 2);
  selector_->setY(display.contentHeight / 2);
  auto background = resources.getImage(look.background);
  background->setReferencePoint(platform::ReferencePoint::TopLeft);
  background->setX(-settings.safeBorder.width);
  background->setY(-settings.safeBorder.height);
  if (look.selectorBelowBackground) {
    // What the framed window shows between the cards.
    auto backdrop = platform::Rect::create(-settings.safeBorder.width, -settings.safeBorder.height,
                                           settings.safeZone.width, settings.safeZone.height);
    backdrop->setFillColor(kBackdrop);
    insert(backdrop);
    // Later insertions are drawn on top, so the selector goes in between backdrop and background
    // and shows only where the background picture lets it through.
    insert(selector_);
    insert(background);
  } else {
    insert(background);
    insert(selector_);
  }

  auto headline = resources.getImage(look.headline);
  headline->setReferencePoint(platform::ReferencePoint::TopLeft);
  headline->setX(20 + ox);
  // A negative screen origin moves the headline up by three quarters of the overhang: -20 gives 10
  // - 15 = -5.
  headline->setY(10 + 0.75 * oy);
  insert(headline);

  counter_ = StarsCounterFlat::create();
  counter_->setReferencePoint(platform::ReferencePoint::TopLeft);
  // The sign is opposite to the headline's, so a wider screen moves the two apart: an origin of
  // -40 puts the headline at -20 and the counter at 270.
  counter_->setX(250 - 0.5 * ox);
  counter_->setY(10 + 0.75 * oy);
  insert(counter_);

  back_ = makeButton(look.backPicture, look.backPictureSel, "back");
  back_->setReferencePoint(platform::ReferencePoint::CenterLeft);
  back_->setX(width / 4 - look.backLeftLessQuarter);
  back_->setY(kButtonsY);
  insert(back_);
  forward_ = makeButton(look.forwardPicture, look.forwardPictureSel, "next");
  forward_->setReferencePoint(platform::ReferencePoint::CenterRight);
  forward_->setX(width * 3 / 4 + kForwardRightBeyondThreeQuarters);
  forward_->setY(kButtonsY);
  insert(forward_);
  petShop_ = makeButton(kPetShopPicture, kPetShopPictureSel, "petShop");
  petShop_->setReferencePoint(platform::ReferencePoint::CenterRight);
  petShop_->setX(width * 3 / 4 + kForwardRightBeyondThreeQuarters + kPetShopBeyondForward);
  petShop_->setY(kButtonsY);
  insert(petShop_);

  // The handlers may switch screens: each keeps what it calls alive through a local.
  std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
  backPressed_ = onPress(*back_, [weak] {
    if (auto self = weak.lock()) static_cast<SelectionScreen&>(*self).goBack();
  });
  // Both buttons share this action; which of them was pressed is not passed on to the selector.
  auto load = [weak] {
    if (auto self = weak.lock()) {
      const std::shared_ptr<Selector> selector = static_cast<SelectionScreen&>(*self).selector_;
      selector->loadSelection();
    }
  };
  forwardPressed_ = onPress(*forward_, load);
  petShopPressed_ = onPress(*petShop_, load);
  // Sets the right button before the first frame; the frame listener exists only after `open`.
  updateButtons();
}

// Exactly one of the two is visible after this call, which matters because they overlap in the
// same corner.
void SelectionScreen::updateButtons() {
  const bool locked = selector_->isCurrentItemLocked();
  petShop_->setVisible(locked);
  forward_->setVisible(!locked);
}

// Ready is called at once, so `open` has already run when `init` returns.
void SelectionScreen::init(std::function<void()> ready) {
  if (ready) ready();
}

void SelectionScreen::open(const ScreenStateData& data) {
  auto& runtime = platform::current().runtime();
  // Both listeners capture a bare `this`, so neither may outlive the screen; `cleanUp` cancels
  // them.
  if (onAndroid()) keys_ = runtime.addKeyListener([this](const platform::KeyEvent& e) { return onKey(e); });
  frame_ = runtime.addFrameListener([this](const platform::FrameEvent&) {
    selector_->cullItems();
    updateButtons();
  });
  // Null data, as on a first visit, fails the first test and leaves the selector where it started.
  if (data.is_object() && data.contains(kStateIndex) && data[kStateIndex].is_number_integer()) {
    selector_->setCurrentItem(data[kStateIndex].get<int>());
    // Without this the buttons would belong to the former item until the next frame.
    updateButtons();
  }
}

bool SelectionScreen::onKey(const platform::KeyEvent& event) {
  if (event.keyName != "back") return false;
  if (event.phase == platform::KeyPhase::Down) {
    // Going back may switch screens, and this pointer keeps the screen alive until the handler has
    // returned.
    const auto self = shared_from_this();
    SoundController::playSound("tap");
    backKeyDown();
  }
  // The release is claimed too, although only the down phase acts.
  return true;
}

void SelectionScreen::cleanUp(std::function<void()> done) {
  // The listeners go first, since a frame after the `destroy` below would still call into the
  // selector.
  keys_.cancel();
  frame_.cancel();
  selector_->destroy();
  counter_->destroy();
  if (done) done();
}

ScreenStateData SelectionScreen::getCurrentStateData() {
  // The single key and value form an object, the shape that `open` checks for before it restores
  // the index.
  return ScreenStateData{{kStateIndex, selector_->getCurrentItemIndex()}};
}

}  // namespace game
