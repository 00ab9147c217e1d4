/*
 * Shows the score as tilted, outlined text on a badge, redrawing only when the whole number
 * changes.
 */
#include "gui/ScorePanel.hpp"

#include <cmath>

#include "game/RunServices.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "utils/PictureBox.hpp"
#include "utils/TextFit.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

ScorePanel::ScorePanel(RunServices& services) : group_(platform::Group::create()) {
  // The picture centred on the group's origin, the text centred on it.
  badge_ = services.getImage("graphics/gameScreen/ingameScore.png");
  // Without the picture the panel shows the text alone, and unitBounds() returns nothing.
  if (badge_) group_->insert(badge_);
  text_ = platform::Text::create("0", 0, 0, "tolvane", 35);
  text_->setTextColor({124 / 255.0f, 166 / 255.0f, 214 / 255.0f, 1});
  text_->setRotation(-7);
  text_->setX(0);
  text_->setY(platform::current().system().platformName() == "Android" ? -1 : -9);
  group_->insert(text_);
  outline_.emplace(*group_, *text_);
}

void ScorePanel::setScore(double score) {
  // Rounded down, so 12.9 shows as 12 and the text stays put until 13 is reached.
  const auto whole = static_cast<long long>(std::floor(score));
  if (whole == shown_) return;  // the text is measured again only when it changes
  shown_ = whole;
  text_->setText(vandrel::numberToText(static_cast<double>(whole)));
  // The order matters: the width is fitted to the new text, and the outline then follows the
  // fitted result.
  TextFit::fitWidth(*text_, kTextMaxWidth);
  outline_->follow(*text_);
}

std::optional<platform::Bounds> ScorePanel::unitBounds() const {
  if (!badge_) return std::nullopt;
  return pictureBox(*badge_, kUnit);
}

}  // namespace game
