/*
 * Draws a scroll knob whose length and place follow from the content size, view size and scroll
 * position. update stores the three, computeGeometry derives length, travel and offset, the
 * container moves to the offset, and rebuildKnob draws the knob around the container's origin.
 * Position is 0 at the start of the content and negative further on. show and hide change only the
 * container's alpha.
 */
#include "vandrel/ui/IOSScrollbar.hpp"

#include <cmath>
#include <utility>

#include "platform/platform.hpp"
#include "platform/transitions.hpp"

namespace vandrel::ui {

namespace {

// Rounds halves upwards: 2.5 gives 3 and -2.5 gives -2.
double whole(double v) { return std::floor(v + 0.5); }

}  // namespace

std::shared_ptr<IOSScrollbar> IOSScrollbar::create(Orientation orientation) {
  return std::make_shared<IOSScrollbar>(Token{}, orientation);
}

IOSScrollbar::IOSScrollbar(Token, Orientation orientation)
    : orientation_(orientation), container_(platform::Group::create()) {
  insert(container_);
  container_->setAlpha(settings_.alwaysVisible ? 1 : 0);
}

void IOSScrollbar::update(double contentSize, double viewSize, double position) {
  if (contentSize == contentSize_ && viewSize == viewSize_ && position == position_) return;
  contentSize_ = contentSize;
  viewSize_ = viewSize;
  position_ = position;
  computeGeometry();
  if (vertical()) {
    container_->setY(offset_);
  } else {
    container_->setX(offset_);
  }
  rebuildKnob();
}

void IOSScrollbar::computeGeometry() {
  const double c = contentSize_, v = viewSize_;
  const double startInset = vertical() ? settings_.paddingTop : settings_.paddingLeft;
  const double endInset = vertical() ? settings_.paddingBottom : settings_.paddingRight;
  if (c <= v) {
    // No scroll range (and past half the view the formula would give a knob longer than the view): a still
    // knob lies over the whole view.
    length_ = v;
    ratio_ = 0;
    halfTravel_ = 0;
    lowest_ = highest_ = offset_ = 0;
    return;
  }
  // Knob and travel together fill the view. Content 400 in a view of 100 gives a length of 40000 /
  // 700 = 57.14, a ratio of 0.143 and a half travel of 21.43; 57.14 + 2 * 21.43 = 100.
  length_ = v * c / (2 * c - v);
  ratio_ = length_ / c;
  halfTravel_ = (c - v) * ratio_ / 2;
  lowest_ = whole(-halfTravel_ + startInset);
  highest_ = whole(halfTravel_ - endInset);
  // Offsets count from the middle of the view. In that example position 0 gives -21 and position
  // -300 gives 21, before the paddings narrow the range.
  offset_ = whole(-halfTravel_ - ratio_ * position_);
  if (offset_ < lowest_) {
    offset_ = lowest_;
  } else if (offset_ > highest_) {
    offset_ = highest_;
  }
}

void IOSScrollbar::rebuildKnob() {
  ++rebuilds_;
  if (knob_) knob_->removeSelf();
  const double p = position_;
  const double end = -(contentSize_ - viewSize_);
  double length, start;
  const bool still = ratio_ == 0;  // content no longer than the view: no travel, no overscroll shape
  if (!still && (p > 0 || p < end)) {
    // Overscroll shortens the knob by the distance pulled. In the example, position 20 leaves
    // 37.14, rounded to 37, and starts it at -28, close to the -28.57 of the full knob.
    const double over = p > 0 ? p : end - p;
    length = length_ - over;
    double shift = -over / 2;
    if (length < settings_.minSize) {
      length = settings_.minSize;
      // At the minimum size the shift comes from the length actually lost, so the knob stays
      // against its end however far the pull goes.
      shift = -(length_ - settings_.minSize) / 2;
    }
    length = whole(length);
    // Past the start the knob keeps its start end; past the end, its far end.
    start = whole(p > 0 ? -length / 2 + shift : -length / 2 - shift);
  } else {
    length = whole(length_);
    start = -length_ / 2;
  }
  const double across = -settings_.thickness / 2;
  if (vertical()) {
    knob_ = platform::RoundedRect::create(across, start, settings_.thickness, length, settings_.roundedCorners);
  } else {
    knob_ = platform::RoundedRect::create(start, across, length, settings_.thickness, settings_.roundedCorners);
  }
  knob_->setFillColor(settings_.color.toPlatform());
  container_->insert(knob_);
}

void IOSScrollbar::fadeTo(double alpha, double timeMs) {
  // Ends the running fade first, so a show and a hide do not both drive the alpha.
  fade_.cancel();
  platform::TransitionParams params;
  params.time = timeMs;
  fade_ =
      platform::current().transitions().to(container_, {{platform::Property::Alpha, alpha}}, std::move(params));
}

void IOSScrollbar::show() {
  if (!settings_.alwaysVisible) fadeTo(1, showTime);
}

void IOSScrollbar::hide() {
  if (!settings_.alwaysVisible) fadeTo(0, hideTime);
}

void IOSScrollbar::setSettings(const IOSScrollbarSettings& settings) {
  settings_ = settings;
  // A fade still running would overwrite the alpha set next.
  fade_.cancel();
  container_->setAlpha(settings_.alwaysVisible ? 1 : 0);
  if (contentSize_ < 0) return;  // no geometry before the first update
  computeGeometry();
  if (vertical()) {
    container_->setY(offset_);
  } else {
    container_->setX(offset_);
  }
  // Colour, thickness and corners are given to the knob when it is built, so new settings need a
  // new one.
  rebuildKnob();
}

}  // namespace vandrel::ui
