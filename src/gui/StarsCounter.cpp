/*
 * Builds a two-state button labelled with the balance and acts on its press. create assembles the
 * button, listens to it and only then calls the base's startListening, whose first refresh already
 * needs the button. Later balance changes come back through refresh, which rewrites and refits the
 * labels, while presses go to pressed.
 */
#include "gui/StarsCounter.hpp"

#include "core/AppController.hpp"
#include "core/SoundController.hpp"
#include "localization/ResourceManager.hpp"
#include "screens/ScreenController.hpp"
#include "utils/PictureBox.hpp"
#include "vandrel/ui/ButtonEvent.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {

namespace {

// The label is centred in the room left of the picture's star (from the face's rounded left end to 4 units
// before the star), a little left of the picture's middle; "tolvane" sits lower on Android.
constexpr double kRoomLeft = 12;
// 114 - 4 = 110, which leaves the label 110 - 12 = 98 units.
constexpr double kRoomRight = StarsCounter::kStar.xMin - 4;
// The label's x counts from the picture's middle: (12 + 110) / 2 - 160 / 2 = -19.
constexpr double kLabelX = (kRoomLeft + kRoomRight) / 2 - StarsCounter::kPictureWidth / 2;
constexpr double kLabelYAndroid = 3;
constexpr double kLabelYOther = -5;

}  // namespace

std::shared_ptr<StarsCounter> StarsCounter::create(std::function<void()> callback) {
  auto counter = std::make_shared<StarsCounter>(Token{});
  counter->callback_ = std::move(callback);
  const double y = onAndroid() ? kLabelYAndroid : kLabelYOther;
  vandrel::ui::TextObject::Fields text;
  text.text = balanceText();
  text.font = kFont;
  text.size = kFontSize;
  text.x = kLabelX;
  text.y = y;
  // Copied once text, font and position are set, so the pressed label differs only in colour.
  vandrel::ui::TextObject::Fields over = text;
  over.r = 47;
  over.g = 61;
  over.b = 58;
  const auto& resources = *AppController::resourceManager;
  counter->picture_ = resources.getImage(kPicture);
  counter->button_ =
      vandrel::ui::TextButton::create(text, over, counter->picture_, resources.getImage(kPressedPicture));
  counter->insert(counter->button_);
  // The counter owns the button, so a strong pointer in the button's listener would keep both
  // alive forever.
  std::weak_ptr<StarsCounter> weak = counter;
  counter->buttonListener_ = counter->button_->addButtonListener([weak](const vandrel::ui::ButtonEvent& e) {
    if (e.phase != vandrel::ui::ButtonPhase::Selected) return;
    if (auto self = weak.lock()) self->pressed();
  });
  counter->startListening();
  return counter;
}

void StarsCounter::refresh() {
  button_->setText(balanceText());
  // Fitted after the text is set, because the width depends on the new digits.
  fitLabels(*button_, kRoomRight - kRoomLeft);
}

const platform::Text& StarsCounter::shownLabel() const { return *button_->label(); }

std::optional<platform::Bounds> StarsCounter::starBounds() const { return pictureBox(*picture_, kStar); }

void StarsCounter::pressed() {
  SoundController::playSound("tap");
  if (callback_) {
    // The local copy keeps the function alive until the call returns, whatever it does to the
    // counter.
    auto callback = callback_;
    callback();
  } else if (AppController::screenController) {
    AppController::screenController->petShopScreen();
  }
}

}  // namespace game
