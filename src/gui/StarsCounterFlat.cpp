#include "gui/StarsCounterFlat.hpp"

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {

namespace {

constexpr double kLabelYAndroid = 3;
constexpr double kLabelYOther = -5;

}  // namespace

std::shared_ptr<StarsCounterFlat> StarsCounterFlat::create() {
  auto counter = std::make_shared<StarsCounterFlat>(Token{});
  vandrel::ui::TextObject::Fields text;
  text.text = balanceText();
  text.font = kFont;
  text.size = kFontSize;
  text.x = 0;
  text.y = onAndroid() ? kLabelYAndroid : kLabelYOther;
  vandrel::ui::TextObject::Fields over = text;
  over.r = 47;
  over.g = 61;
  over.b = 58;
  const auto& resources = *AppController::resourceManager;
  counter->button_ =
      vandrel::ui::TextButton::create(text, over, resources.getImage(kPicture), resources.getImage(kPicture));
  counter->insert(counter->button_);
  counter->startListening();
  return counter;
}

void StarsCounterFlat::refresh() { button_->setText(balanceText()); }

}  // namespace game
