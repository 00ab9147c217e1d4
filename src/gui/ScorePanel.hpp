#pragma once
// The in-run score: the score picture with the distance in whole metres written on it.
#include <memory>
#include <optional>

#include "gui/TextOutline.hpp"
#include "platform/display.hpp"

namespace game {

class RunServices;

class ScorePanel final {
 public:
  // The metres fit the badge's field clear of its "m": a long distance is drawn smaller.
  static constexpr double kTextMaxWidth = 56;
  // The badge's "m" lies in this box, in units from the picture's top-left corner.
  static constexpr platform::Bounds kUnit{88, 37, 103, 50};

  explicit ScorePanel(RunServices& services);
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }
  // Shows the whole part of the score (rounded down).
  void setScore(double score);
  [[nodiscard]] const platform::Text& text() const { return *text_; }
  // The badge picture; absent when it could not be loaded.
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& badge() const { return badge_; }
  // Where the badge's "m" lies on screen; nothing without the badge.
  [[nodiscard]] std::optional<platform::Bounds> unitBounds() const;

 private:
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::DisplayObject> badge_;
  std::shared_ptr<platform::Text> text_;
  std::optional<TextOutline> outline_;
  long long shown_ = 0;
};

}  // namespace game
