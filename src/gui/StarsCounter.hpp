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

  // Without a callback a press opens the pet shop at its section list.
  static std::shared_ptr<StarsCounter> create(std::function<void()> callback = {});
  explicit StarsCounter(Token) {}

  void refresh() override;
  [[nodiscard]] const std::shared_ptr<vandrel::ui::TextButton>& button() const { return button_; }

 private:
  void pressed();

  std::function<void()> callback_;
  std::shared_ptr<vandrel::ui::TextButton> button_;
  platform::Handle buttonListener_;
};

}  // namespace game
