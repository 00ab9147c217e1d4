#pragma once
// The game-over dialog's star counter: the star icon with its top-right corner at the counter's origin and the
// balance to its left, growing leftwards.
#include <memory>

#include "gui/StarsCounterBase.hpp"

namespace game {

class StarsCounterSimple final : public StarsCounterBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kIcon = "graphics/gameOverDialog/starIco.png";
  static constexpr double kGap = 5;
  // A long balance is drawn smaller rather than reaching under the dialog's headline.
  static constexpr double kLabelMaxWidth = 100;

  static std::shared_ptr<StarsCounterSimple> create();
  explicit StarsCounterSimple(Token) {}

  void refresh() override;
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& icon() const { return icon_; }
  [[nodiscard]] const platform::Text& shownLabel() const override;
  [[nodiscard]] std::optional<platform::Bounds> starBounds() const override;
  [[nodiscard]] const std::shared_ptr<platform::Text>& label() const { return label_; }

 private:
  std::shared_ptr<platform::DisplayObject> icon_;
  std::shared_ptr<platform::Text> label_;
};

}  // namespace game
