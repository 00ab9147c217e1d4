/*
 * Lays out the game-over dialog and handles its one button that does not close it. The headline,
 * distance and button row are placed once around the content centre, while placeCornerControls
 * sets the corner controls at the end of build and again on each screen event. Pressing the post
 * button swaps facebook_ for posted_, and the placement then moves whichever of the two is
 * present. Other results take the base class's closing path, which calls beforeRemoval.
 */
#include "gui/dialogs/GameOverDialog.hpp"

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "gui/StarsCounterSimple.hpp"
#include "gui/dialogs/DialogLayout.hpp"
#include "localization/ResourceManager.hpp"
#include "net/Facebook.hpp"
#include "platform/platform.hpp"
#include "utils/NumberFormatter.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {

namespace {

constexpr const char* kDir = "graphics/gameOverDialog/";
std::string picture(const char* name) { return std::string(kDir) + name; }

// Picture sizes (content units) the placement below is made for.
constexpr double kHeadlineHeight = 76;
constexpr double kPlayAgainWidth = 170;
constexpr double kRessurectWidth = 190;
constexpr double kCornerButton = 56;

// The headline starts below the star counter's row, the distance's middle below the headline, and the row of
// play-again and resurrect (tops level) below it, clear of the corner buttons.
constexpr double kHeadlineTop = 36;
constexpr double kDistanceY = 147;
constexpr double kRowTop = 188;
constexpr double kPlayAgainHeight = 64;
constexpr double kRessurectHeight = 84;
constexpr double kRowGap = 20;
// The corner controls against the visible screen's edges.
constexpr double kMenuLeft = 15;
constexpr double kFacebookLeft = 75;
constexpr double kCornerBottom = 10;
constexpr double kCounterRight = 15;
constexpr double kCounterTop = 10;
// The price's place on the resurrect picture: right of its star, a little below its middle ("tolvane" sits
// lower on Android).
constexpr double kPriceX = 12;
constexpr double kPriceYAndroid = 14;
constexpr double kPriceYOther = 10;
constexpr double kDistanceOffsetAndroid = 8;
constexpr double kDistanceOffsetOther = 0;

}  // namespace

std::string GameOverDialog::distanceText(double distance) { return Facebook::scoreText(distance) + " m"; }

std::shared_ptr<GameOverDialog> GameOverDialog::create(double distance, int price, DialogCallback onResult) {
  auto dialog = std::make_shared<GameOverDialog>(Token{}, std::move(onResult));
  // Kept out of the constructor because build calls shared_from_this, which needs the finished
  // shared_ptr.
  dialog->build(distance, price);
  return dialog;
}

void GameOverDialog::build(double distance, int price) {
  addDimming(0, 19, 51, 200);
  const double cx = dialog_layout::centreX();
  const bool android = dialog_layout::onAndroid();

  auto headline = addPicture(picture("headline.png"));
  headline->setX(cx);
  // Pictures are placed by their centres, so half the height is added to the top: 36 + 38 = 74.
  headline->setY(kHeadlineTop + kHeadlineHeight / 2);

  distance_ = platform::Text::create(distanceText(distance), 0, 0, kFont, kDistanceSize);
  distance_->setTextColor({1, 1, 1, 1});
  distance_->setName("distance");
  distance_->setX(cx);
  distance_->setY(kDistanceY + (android ? kDistanceOffsetAndroid : kDistanceOffsetOther));
  insert(distance_);

  // The row is 170 + 20 + 190 = 380 wide, so it starts 190 left of the centre. Play again is then
  // centred at cx - 105 and resurrect at cx + 95.
  const double rowLeft = cx - (kPlayAgainWidth + kRowGap + kRessurectWidth) / 2;
  addButton("playAgain", picture("gameOver_playAgain_btn.png"), rowLeft + kPlayAgainWidth / 2,
            kRowTop + kPlayAgainHeight / 2);

  const std::string priceText = NumberFormatter::formatNumber(price, Session::language);
  vandrel::ui::TextObject::Fields label;
  label.text = priceText;
  label.font = kFont;
  label.size = kPriceSize;
  label.r = 47;
  label.g = 61;
  label.b = 58;
  label.x = kPriceX;
  label.y = android ? kPriceYAndroid : kPriceYOther;
  // Copied once text, font, size and place are filled in, so that the pressed label differs in
  // colour alone and does not jump.
  vandrel::ui::TextObject::Fields pressedLabel = label;
  pressedLabel.r = pressedLabel.g = pressedLabel.b = 255;
  const auto& resources = *AppController::resourceManager;
  ressurect_ =
      vandrel::ui::TextButton::create(label, pressedLabel, resources.getImage(picture("resurrect_btn.png")),
                                      resources.getImage(picture("resurrect_btnSel.png")));
  ressurect_->setName("ressurect");
  ressurect_->setX(rowLeft + kPlayAgainWidth + kRowGap + kRessurectWidth / 2);
  // Each button adds half of its own height to the shared top, which gives centres at 220 and 230.
  ressurect_->setY(kRowTop + kRessurectHeight / 2);
  insert(ressurect_);
  // This button is not made by addButton, so its listener has to be attached by hand.
  listenTo(*ressurect_, "ressurect");

  // The zeros are temporary: placeCornerControls sets the real position below.
  menu_ = addButton("menu", picture("gameOver_mainMenu_btn.png"), 0, 0);
  facebook_ = addButton("facebook", picture("facebook_btn.png"), 0, 0);

  counter_ = StarsCounterSimple::create();
  counter_->setName("starsCounter");
  insert(counter_);
  // Must follow the creation of menu_, facebook_ and counter_, which it dereferences without a
  // check.
  placeCornerControls();
  std::weak_ptr<GameOverDialog> weak = std::static_pointer_cast<GameOverDialog>(shared_from_this());
  screenListener_ = platform::current().addScreenListener([weak] {
    if (auto self = weak.lock()) self->placeCornerControls();
  });

  startListeningForKeys();
}

void GameOverDialog::placeCornerControls() {
  const platform::Bounds screen = dialog_layout::visibleScreen();
  // With a visible bottom at 320 the centre lies at 320 - 10 - 28 = 282.
  const double cornerY = screen.yMax - kCornerBottom - kCornerButton / 2;
  menu_->setX(screen.xMin + kMenuLeft + kCornerButton / 2);
  menu_->setY(cornerY);
  // One of the two is always set: replacePostButton fills posted_ before it empties facebook_.
  platform::DisplayObject& post = facebook_ ? static_cast<platform::DisplayObject&>(*facebook_) : *posted_;
  // The menu button spans 15 to 71 from the left edge, so starting at 75 leaves a gap of 4.
  post.setX(screen.xMin + kFacebookLeft + kCornerButton / 2);
  post.setY(cornerY);
  counter_->setX(screen.xMax - kCounterRight);
  counter_->setY(screen.yMin + kCounterTop);
}

void GameOverDialog::onSelected(const std::string& btnId) {
  if (btnId != "facebook") {
    DialogBase::onSelected(btnId);
    return;
  }
  playTap();
  // Done before the report, so the callback already finds the button gone, and a second press has
  // nothing left to report.
  replacePostButton();
  report(btnId);
}

void GameOverDialog::replacePostButton() {
  if (!facebook_) return;
  // Looks like the button and no longer reacts: the score is posted once per dialog.
  auto inert = AppController::resourceManager->getImage(picture("facebook_btn.png"));
  inert->setName("facebookPosted");
  inert->setX(facebook_->x());
  inert->setY(facebook_->y());
  insert(inert);
  posted_ = inert;
  // The move leaves facebook_ null, which marks the post as used, while the local reference keeps
  // the button alive through its removal, as this runs inside its own "selected" event.
  const auto keep = std::move(facebook_);
  keep->removeSelf();
}

void GameOverDialog::beforeRemoval() {
  // Cancelled first, so that a screen change no longer moves a destroyed counter.
  screenListener_.cancel();
  if (counter_) counter_->destroy();
}

}  // namespace game
