#pragma once
// A scrollbar in the style of iOS: a rounded knob whose length and offset follow the content, shrinking while
// the content is pulled past either end, that fades in while the content moves and out when it stops.
//
// The knob's length L = V × C ÷ (2C − V) and its travel 2h make exactly the view's length V, so over the whole
// scroll range the knob sweeps the view. Content no longer than the view (the formula would give a knob longer
// than the view, or none at all) shows a knob of the view's length, over the view, that does not move.
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/ui/IOSScrollbarSettings.hpp"
#include "vandrel/ui/IScrollbar.hpp"
#include "vandrel/ui/Orientation.hpp"

namespace vandrel::ui {

class IOSScrollbar final : public platform::Group, public IScrollbar {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double showTime = 200;  // ms
  static constexpr double hideTime = 400;

  static std::shared_ptr<IOSScrollbar> create(Orientation orientation);
  IOSScrollbar(Token, Orientation orientation);

  // Nothing happens when all three equal the previous values.
  void update(double contentSize, double viewSize, double position) override;
  void show() override;
  void hide() override;
  void setSettings(const IOSScrollbarSettings& settings);

  [[nodiscard]] const IOSScrollbarSettings& settings() const { return settings_; }
  [[nodiscard]] const std::shared_ptr<platform::Group>& knobContainer() const { return container_; }
  [[nodiscard]] const std::shared_ptr<platform::RoundedRect>& knob() const { return knob_; }
  [[nodiscard]] double knobLength() const { return length_; }
  [[nodiscard]] double ratio() const { return ratio_; }
  [[nodiscard]] double halfTravel() const { return halfTravel_; }
  [[nodiscard]] double lowestOffset() const { return lowest_; }
  [[nodiscard]] double highestOffset() const { return highest_; }
  [[nodiscard]] double offset() const { return offset_; }
  // How many times the knob was rebuilt (each update that changed something, and setSettings).
  [[nodiscard]] int rebuilds() const { return rebuilds_; }

 private:
  void fadeTo(double alpha, double timeMs);
  void computeGeometry();
  void rebuildKnob();
  [[nodiscard]] bool vertical() const { return orientation_ == Orientation::VERTICAL; }

  Orientation orientation_;
  IOSScrollbarSettings settings_;
  std::shared_ptr<platform::Group> container_;
  std::shared_ptr<platform::RoundedRect> knob_;
  double contentSize_ = -1, viewSize_ = -1, position_ = -1;
  double length_ = 0, ratio_ = 0, halfTravel_ = 0, lowest_ = 0, highest_ = 0, offset_ = 0;
  platform::Handle fade_;
  int rebuilds_ = 0;
};

}  // namespace vandrel::ui
