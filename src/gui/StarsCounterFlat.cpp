/*
 * Shows the balance on a button that serves only as its picture and label, with no listener for
 * presses. create must build and insert the button before startListening, because the refresh made
 * there writes to the button's labels; later balance changes take the same path.
 */
#include "gui/StarsCounterFlat.hpp"

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "utils/PictureBox.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {

namespace {

// The label is centred in the pill right of the star: from 4 units past the star to the pill's rounded end.
constexpr double kRoomLeft = StarsCounterFlat::kStar.xMax + 4;
// The room runs from 44 + 4 = 48 to 138, so the label may be 90 units wide.
constexpr double kRoomRight = 138;
// Measured from the picture's middle: (48 + 138) / 2 - 150 / 2 = 18.
constexpr double kLabelX = (kRoomLeft + kRoomRight) / 2 - StarsCounterFlat::kPictureWidth / 2;
constexpr double kLabelYAndroid = 3;
constexpr double kLabelYOther = -5;

}  // namespace

std::shared_ptr<StarsCounterFlat> StarsCounterFlat::create() {
  auto counter = std::make_shared<StarsCounterFlat>(Token{});
  vandrel::ui::TextObject::Fields text;
  text.text = balanceText();
  text.font = kFont;
  text.size = kFontSize;
  text.x = kLabelX;
  text.y = onAndroid() ? kLabelYAndroid : kLabelYOther;
  vandrel::ui::TextObject::Fields over = text;
  over.r = 47;
  over.g = 61;
  over.b = 58;
  const auto& resources = *AppController::resourceManager;
  counter->picture_ = resources.getImage(kPicture);
  // The same picture serves both states, so a press shows only in the label's colour.
  counter->button_ = vandrel::ui::TextButton::create(text, over, counter->picture_, resources.getImage(kPicture));
  counter->insert(counter->button_);
  counter->startListening();
  return counter;
}

void StarsCounterFlat::refresh() {
  // The new text comes first, since the fit depends on its width.
  button_->setText(balanceText());
  fitLabels(*button_, kRoomRight - kRoomLeft);
}

const platform::Text& StarsCounterFlat::shownLabel() const { return *button_->label(); }

std::optional<platform::Bounds> StarsCounterFlat::starBounds() const { return pictureBox(*picture_, kStar); }

}  // namespace game
