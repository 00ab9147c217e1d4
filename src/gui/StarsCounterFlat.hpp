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

  static std::shared_ptr<StarsCounterFlat> create();
  explicit StarsCounterFlat(Token) {}

  void refresh() override;
  [[nodiscard]] const std::shared_ptr<vandrel::ui::TextButton>& button() const { return button_; }

 private:
  std::shared_ptr<vandrel::ui::TextButton> button_;
};

}  // namespace game
