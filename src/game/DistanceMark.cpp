/*
 * Builds both looks of a sign up front and from then on just flips which one is visible, so
 * passing a mark creates no display objects.
 */
#include "game/DistanceMark.hpp"

#include "game/RunServices.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"

namespace game {

namespace {

// Scales channels from 0..255 to 0..1: {255, 51, 0, 255} becomes {1, 0.2, 0, 1}.
platform::Color colour(const ThemeColor& c) {
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

std::shared_ptr<platform::Group> look(const std::string& picture, const std::string& label, platform::Color c,
                                      platform::Point offset, RunServices& services) {
  auto group = platform::Group::create();
  // Without a picture the group still gets its text, so the distance stays readable.
  if (auto image = services.getImage(picture)) {
    image->setReferencePoint(platform::ReferencePoint::BottomLeft);
    image->setX(0);
    image->setY(-14);
    group->insert(image);
  }
  auto text = platform::Text::create(label, 0, 0, "tolvane", 60);
  text->setTextColor(c);
  text->setX(offset.x);
  text->setY(-14 + offset.y);
  group->insert(text);
  return group;
}

}  // namespace

DistanceMark::DistanceMark(const std::string& label, const ThemeAttributes& theme, RunServices& services)
    : group_(platform::Group::create()) {
  const bool android = platform::current().system().platformName() == "Android";
  const platform::Point offset =
      android ? theme.distanceMarkTextPosOffsetAndroid : theme.distanceMarkTextPosOffsetiOS;
  normal_ = look(theme.distanceMark, label, colour(theme.distanceMarkTextColor), offset, services);
  passed_ = look(theme.distanceMarkActive, label, colour(theme.distanceMarkActiveTextColor), offset, services);
  group_->insert(normal_);
  group_->insert(passed_);
  // Needed before first display, as both looks lie on the same spot; active() reads this
  // visibility instead of a flag.
  setActive(false);
  // Measured on the normal look alone; missing bounds give a zero size.
  const auto bounds = normal_->localBounds();
  boundsRect = {normal_->x(), normal_->y(), bounds ? bounds->width() : 0, bounds ? bounds->height() : 0};
}

void DistanceMark::setActive(bool active) {
  passed_->setVisible(active);
  normal_->setVisible(!active);
}

}  // namespace game
