/*
 * Lays out the tools dialog and turns its buttons into immediate actions. The build step places
 * everything from fixed picture sizes and margins, so a picture of another size needs its constant
 * changed too. The flags are named by language id, and the switch listener hands that name to the
 * LanguageManager. The sound switch is two buttons on one spot, of which one is visible at a time.
 * Ids that are not handled here go on to DialogBase.
 */
#include "gui/dialogs/ToolsDialog.hpp"

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "gui/dialogs/DialogLayout.hpp"
#include "localization/LanguageManager.hpp"
#include "localization/ResourceManager.hpp"
#include "net/Facebook.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "vandrel/ui/SwitchButtonGroup.hpp"
#include "vandrel/ui/SwitchEvent.hpp"

namespace game {

namespace {

constexpr const char* kDir = "graphics/toolsDialog/";
std::string picture(const std::string& name) { return kDir + name; }

// Picture sizes (content units) the placement below is made for.
constexpr double kHeadlineWidth = 200, kHeadlineHeight = 64;
constexpr double kSocialWidth = 120;
constexpr double kFlagWidth = 80;
constexpr double kRoundButton = 64;

constexpr double kMargin = 24;
constexpr double kHeadlineLeft = 10, kHeadlineTop = 8;
constexpr double kSocialRowY = 128;
constexpr double kSocialGap = 16;
constexpr double kSettingsRowY = 212;
constexpr double kFlagGap = 12;
constexpr double kSoundGap = 36;
constexpr double kDoneRight = 15, kDoneBottom = 10;
constexpr double kLabelYAndroid = 4, kLabelYOther = -2;

struct Flag {
  const char* picture;
  const char* language;
};
// Left to right on screen. The language string becomes the button's name and is later passed to
// setLanguage, so it has to be an id the locale table knows. The sound button's x counts three
// flags and two gaps by hand and must change with this array.
constexpr Flag kFlags[] = {
    {"flags/flagBrit_btn.png", "en_GB"}, {"flags/flagUSA_btn.png", "en_US"}, {"flags/flagGer_btn.png", "de"}};

}  // namespace

std::shared_ptr<ToolsDialog> ToolsDialog::create(DialogCallback onResult) {
  auto dialog = std::make_shared<ToolsDialog>(Token{}, std::move(onResult));
  // Building waits until the shared_ptr exists, because the language switch calls
  // shared_from_this, which would throw std::bad_weak_ptr inside the constructor.
  dialog->build();
  return dialog;
}

void ToolsDialog::build() {
  addDimming(0, 10, 15, 240);
  const double width = dialog_layout::contentWidth();
  const double height = dialog_layout::contentHeight();

  auto headline = addPicture(picture("headline.png"));
  // Pictures are placed by their centre, so half the size is added to the corner: 10 + 200 / 2 =
  // 110 across, 8 + 64 / 2 = 40 down.
  headline->setX(kHeadlineLeft + kHeadlineWidth / 2);
  headline->setY(kHeadlineTop + kHeadlineHeight / 2);

  auto label = platform::Text::create("facebook:", 0, 0, kFont, kLabelSize);
  label->setTextColor({1, 1, 1, 1});
  label->setName("facebookLabel");
  label->setReferencePoint(platform::ReferencePoint::CenterLeft);
  label->setX(kMargin);
  // The text's offset from the row differs by platform: y is 128 + 4 = 132 on Android and 128 - 2
  // = 126 elsewhere.
  label->setY(kSocialRowY + (dialog_layout::onAndroid() ? kLabelYAndroid : kLabelYOther));
  insert(label);
  // Worked out from the right edge inwards: at a width of 480 the fan page button's centre is 480
  // - 24 - 60 = 396 and the score button's 396 - 120 - 16 = 260.
  const double fanPageX = width - kMargin - kSocialWidth / 2;
  addButton("postScore", picture("postscore_btn.png"), fanPageX - kSocialWidth - kSocialGap, kSocialRowY);
  addButton("fanPage", picture("fanpage_btn.png"), fanPageX, kSocialRowY);

  buildLanguageSwitch(kSettingsRowY);

  // Past the margin, three flags, two gaps between them and the wider sound gap: 24 + 240 + 24 +
  // 36 + 32 = 356, the centre shared by both sound buttons.
  const double soundX = kMargin + 3 * kFlagWidth + 2 * kFlagGap + kSoundGap + kRoundButton / 2;
  soundOn_ = addButton("soundOn", picture("soundOn.png"), soundX, kSettingsRowY, picture("soundOn_Sel.png"));
  soundOff_ = addButton("soundOff", picture("soundOff.png"), soundX, kSettingsRowY, picture("soundOff_Sel.png"));
  // Needs both buttons to exist, as showSound dereferences the two pointers.
  showSound(Session::sound);

  addButton("done", picture("done_btn.png"), width - kDoneRight - kRoundButton / 2,
            height - kDoneBottom - kRoundButton / 2);

  startListeningForKeys();
}

void ToolsDialog::buildLanguageSwitch(double y) {
  const auto& resources = *AppController::resourceManager;
  for (std::size_t i = 0; i < std::size(kFlags); ++i) {
    auto flag = vandrel::ui::Button::create(resources.getImage(picture(kFlags[i].picture)),
                                            resources.getImage(picture(pressedPicture(kFlags[i].picture))));
    flag->setName(kFlags[i].language);
    flag->setSwitchActive(false);
    // Centres fall at 64, 156 and 248: the margin plus half a flag, then steps of 92.
    flag->setX(kMargin + kFlagWidth / 2 + static_cast<double>(i) * (kFlagWidth + kFlagGap));
    flag->setY(y);
    insert(flag);
    flags_.push_back(flag);
  }
  switch_ = vandrel::ui::SwitchButtonGroup::create();
  for (const auto& flag : flags_) switch_->addButton(flag);
  insert(switch_);
  // The stored choice, shown without an event; any other value leaves every flag off.
  const std::string language = Session::language.value_or("en_GB");
  for (const auto& flag : flags_) {
    if (flag->name() == language) flag->setSwitchActive(true);
  }
  // The listener's handle is a member of the dialog, so a strong pointer in the lambda could make
  // the dialog keep itself alive.
  std::weak_ptr<ToolsDialog> weak = std::static_pointer_cast<ToolsDialog>(shared_from_this());
  switchListener_ = switch_->addSwitchListener([weak](const vandrel::ui::SwitchEvent& event) {
    const auto self = weak.lock();
    const auto flag = std::dynamic_pointer_cast<vandrel::ui::Button>(event.targetButton);
    // Ignores an event that arrives once the dialog is closed or gone, or whose target is not a
    // Button.
    if (self && self->isOpen() && flag) LanguageManager::setLanguage(flag->name());
  });
}

void ToolsDialog::showSound(bool on) {
  soundOn_->setVisible(on);
  soundOff_->setVisible(!on);
}

void ToolsDialog::onSelected(const std::string& btnId) {
  if (btnId == "postScore") {
    playTap();
    Facebook::publishScore(Session::bestScore);
  } else if (btnId == "fanPage") {
    playTap();
    platform::current().system().openURL(setup().facebookFanpageUrl);
  } else if (btnId == "soundOn" || btnId == "soundOff") {
    // The visible button shows the present state, so pressing "soundOff" means sound is coming
    // back. The new picture follows from the pressed id, not from Session::sound, and relies on
    // the two having agreed before.
    SoundController::switchMute();
    showSound(btnId == "soundOff");
  } else {
    DialogBase::onSelected(btnId);
  }
}

void ToolsDialog::onBackKey() {
  playTap();
  // Passes no result, unlike the sibling dialogs, which list "hwBack".
  close(std::nullopt);
}

}  // namespace game
