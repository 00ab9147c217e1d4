#pragma once
// The star counter at the top of the pet shop and the selection screens: the balance on its picture. It takes
// the touches that land on it and starts nothing.
#include <memory>

#include "gui/StarsCounterBase.hpp"

namespace vandrel::ui {
class TextButton;
}

namespace game {

class StarsCounterFlat final : public StarsCounterBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kPicture = "graphics/petShopScreen/starsBg.png";
  // The picture is 150 units wide; its star lies in this box at the pill's left end, in units from the
  // top-left corner.
  static constexpr double kPictureWidth = 150;
  static constexpr platform::Bounds kStar{0, 1, 44, 45};

  static std::shared_ptr<StarsCounterFlat> create();
  explicit StarsCounterFlat(Token) {}

  void refresh() override;
  [[nodiscard]] const platform::Text& shownLabel() const override;
  [[nodiscard]] std::optional<platform::Bounds> starBounds() const override;
  [[nodiscard]] const std::shared_ptr<vandrel::ui::TextButton>& button() const { return button_; }

 private:
  std::shared_ptr<platform::DisplayObject> picture_;
  std::shared_ptr<vandrel::ui::TextButton> button_;
};

}  // namespace game
