/*
 * Carries a dialog from its construction steps to its single close. Button and back-key events
 * arrive through listeners that hold the dialog weakly, pass the open_ check and reach onSelected
 * or onBackKey, which a subclass may override. By default both end in close, which clears open_,
 * runs beforeRemoval, leaves the layer and then reports the result.
 */
#include "gui/dialogs/DialogBase.hpp"

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "gui/dialogs/DialogLayout.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "vandrel/ui/IButton.hpp"

namespace game {

namespace {

float unit(int component) { return static_cast<float>(component) / 255.0F; }

}  // namespace

std::string DialogBase::pressedPicture(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot before the last slash belongs to a folder, not to an extension: "a.b/c" becomes
  // "a.b/cSel", and a path without a dot gets "Sel" at its end too.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "Sel";
  return path.substr(0, dot) + "Sel" + path.substr(dot);
}

void DialogBase::addDimming(int r, int g, int b, int alpha) {
  const Setup& settings = setup();
  // Starts at minus the safe border because the dialog's origin is the content area's corner, and
  // the dimming has to reach past it.
  dimming_ = platform::Rect::create(-settings.safeBorder.width, -settings.safeBorder.height,
                                    settings.safeZone.width, settings.safeZone.height);
  dimming_->setFillColor({unit(r), unit(g), unit(b), unit(alpha)});
  dimming_->setName("dimming");
  // Modal: nothing beneath the dialog hears a touch or a tap.
  dimTouch_ = dimming_->addTouchListener([](platform::TouchEvent&) { return true; });
  dimTap_ = dimming_->addTapListener([](platform::TapEvent&) { return true; });
  insert(dimming_);
}

std::shared_ptr<platform::DisplayObject> DialogBase::addPicture(const std::string& path) {
  auto picture = AppController::resourceManager->getImage(path);
  insert(picture);
  return picture;
}

void DialogBase::addCommonPanel(const std::string& textPicture) {
  // The order matters: the text picture is inserted second so that it lies over the panel.
  for (const std::string& path : {std::string(dialog_layout::kCommonPanel), textPicture}) {
    auto picture = addPicture(path);
    picture->setX(dialog_layout::centreX());
    picture->setY(dialog_layout::centreY());
  }
}

std::shared_ptr<vandrel::ui::Button> DialogBase::addButton(const std::string& btnId, const std::string& picture,
                                                           double x, double y,
                                                           std::optional<std::string> pressed) {
  const auto& resources = *AppController::resourceManager;
  auto button = vandrel::ui::Button::create(resources.getImage(picture),
                                            resources.getImage(pressed.value_or(pressedPicture(picture))));
  button->setName(btnId);
  button->setX(x);
  button->setY(y);
  insert(button);
  listenTo(*button, btnId);
  return button;
}

void DialogBase::listenTo(vandrel::ui::IButton& button, const std::string& btnId) {
  // shared_from_this needs a shared_ptr that already owns the dialog, so buttons are added after
  // make_shared, not in a constructor. The capture is weak so that a dialog's own button cannot
  // keep it alive.
  std::weak_ptr<DialogBase> weak = std::static_pointer_cast<DialogBase>(shared_from_this());
  buttonListeners_.push_back(button.addButtonListener([weak, btnId](const vandrel::ui::ButtonEvent& event) {
    if (event.phase != vandrel::ui::ButtonPhase::Selected) return;
    // Held for the call: closing drops the layer's reference.
    const auto self = weak.lock();
    // A further "selected" that arrives after closing is dropped here.
    if (self && self->open_) self->onSelected(btnId);
  }));
}

void DialogBase::startListeningForKeys() {
  auto& p = platform::current();
  if (!dialog_layout::onAndroid()) return;
  std::weak_ptr<DialogBase> weak = std::static_pointer_cast<DialogBase>(shared_from_this());
  keyListener_ = p.runtime().addKeyListener([weak](const platform::KeyEvent& event) {
    const auto self = weak.lock();
    return self && self->onKey(event);
  });
}

bool DialogBase::onKey(const platform::KeyEvent& event) {
  if (event.keyName != "back") return false;
  // Only "down" acts, so the "up" of the same press cannot trigger a second action.
  if (open_ && event.phase == platform::KeyPhase::Down) onBackKey();
  // Every "back" while open is handled, so the system's own back action never runs.
  return true;
}

void DialogBase::onSelected(const std::string& btnId) {
  playTap();
  close(btnId);
}

void DialogBase::onBackKey() {
  playTap();
  close("hwBack");
}

void DialogBase::close(const std::optional<std::string>& result) {
  // Makes a repeated close harmless, also one made from inside beforeRemoval or the callback,
  // since open_ is cleared before either runs.
  if (!open_) return;
  open_ = false;
  // onResult_ is still read after removeSelf, which may drop the last other reference.
  const auto keepAlive = shared_from_this();
  stopListeningForKeys();
  beforeRemoval();
  removeSelf();
  // Removal comes first: a callback that opens another dialog finds the layer without this one.
  if (result) report(*result);
}

void DialogBase::report(const std::string& result) {
  // A copy: the callback may drop the last reference to the dialog's owner.
  const DialogCallback callback = onResult_;
  if (callback) callback(result);
}

void DialogBase::playTap() { SoundController::playSound("tap"); }

}  // namespace game
