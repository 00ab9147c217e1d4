#include "gui/dialogs/ToolTipDialog.hpp"

#include "gui/dialogs/DialogLayout.hpp"

namespace game {

namespace {

// The headline's top-left corner, and the close button's centre below the content area's centre.
constexpr double kHeadlineLeft = 12;
constexpr double kHeadlineTop = 8;
constexpr double kCloseBelowCentre = 88;

}  // namespace

std::shared_ptr<ToolTipDialog> ToolTipDialog::create(const ToolTipConfig& config, DialogCallback onResult) {
  auto dialog = std::make_shared<ToolTipDialog>(Token{}, std::move(onResult));
  dialog->addDimming(0, 10, 15, 240);
  const double cx = dialog_layout::centreX();
  const double cy = dialog_layout::centreY();
  // An empty key leaves its picture out.
  if (!config.bgImage.empty()) {
    auto bg = dialog->addPicture(config.bgImage);
    bg->setX(cx);
    bg->setY(cy);
  }
  if (!config.headline.empty()) {
    auto headline = dialog->addPicture(config.headline);
    headline->setReferencePoint(platform::ReferencePoint::TopLeft);
    headline->setX(kHeadlineLeft);
    headline->setY(kHeadlineTop);
  }
  if (!config.text.empty()) {
    auto text = dialog->addPicture(config.text);
    text->setX(cx);
    text->setY(cy);
  }
  dialog->addButton("close", "graphics/petShopScreen/tooltip/closeBtn.png", cx, cy + kCloseBelowCentre);
  dialog->startListeningForKeys();
  return dialog;
}

}  // namespace game
