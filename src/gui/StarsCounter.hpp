#pragma once
// The menu's star counter: the balance on a button that leads into the pet shop (or runs the callback given).
#include <functional>
#include <memory>

#include "gui/StarsCounterBase.hpp"

namespace vandrel::ui {
class TextButton;
}

namespace game {

class StarsCounter final : public StarsCounterBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kPicture = "graphics/menuScreen/stars_btn.png";
  static constexpr const char* kPressedPicture = "graphics/menuScreen/stars_btnSel.png";
  // The pictures are 160 units wide; their star (with the shop's "+" on it) lies in this box, in units from
  // the top-left corner.
  static constexpr double kPictureWidth = 160;
  static constexpr platform::Bounds kStar{114, 2, 158, 46};

  // Without a callback a press opens the pet shop at its section list.
  static std::shared_ptr<StarsCounter> create(std::function<void()> callback = {});
  explicit StarsCounter(Token) {}

  void refresh() override;
  [[nodiscard]] const platform::Text& shownLabel() const override;
  [[nodiscard]] std::optional<platform::Bounds> starBounds() const override;
  [[nodiscard]] const std::shared_ptr<vandrel::ui::TextButton>& button() const { return button_; }

 private:
  void pressed();

  std::function<void()> callback_;
  std::shared_ptr<platform::DisplayObject> picture_;
  std::shared_ptr<vandrel::ui::TextButton> button_;
  platform::Handle buttonListener_;
};

}  // namespace game
