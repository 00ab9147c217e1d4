#pragma once
// The in-run score: the score picture with the distance in whole metres written on it.
#include <memory>

#include "platform/display.hpp"

namespace game {

class RunServices;

class ScorePanel final {
 public:
  explicit ScorePanel(RunServices& services);
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }
  // Shows the whole part of the score (rounded down).
  void setScore(double score);
  [[nodiscard]] const platform::Text& text() const { return *text_; }

 private:
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Text> text_;
  long long shown_ = 0;
};

}  // namespace game
