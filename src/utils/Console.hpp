#pragma once
// The on-screen debug console: a translucent full-size panel of log lines, each wrapped to the text width and
// placed below the previous one, at most 100 kept (the oldest goes first). A touch that ends on it hides it;
// it consumes every touch and tap so nothing beneath reacts. Two buttons on its right edge scroll the lines
// while held.
#include <array>
#include <memory>
#include <string>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace vandrel::ui {
class Button;
}

namespace game {

class Console final {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr int maxLines = 100;
  static constexpr double buttonWidth = 20;
  static constexpr double scrollStep = 8;
  static constexpr const char* font = "Courier";
  static constexpr double fontSize = 8;

  static std::shared_ptr<Console> create(double width, double height);
  Console(Token, double width, double height);

  void log(const std::string& text);

  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<platform::Group>& textGroup() const { return textGroup_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& scrollUpButton() const { return upButton_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& scrollDownButton() const { return downButton_; }
  [[nodiscard]] double textWidth() const { return width_ - 10 - buttonWidth; }

 private:
  void build();
  std::shared_ptr<vandrel::ui::Button> makeScrollButton(platform::Color idle, platform::Color pressed, double top,
                                                        double direction, platform::Handle& buttonHandle,
                                                        platform::Handle& scrolling);

  double width_;
  double height_;
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Group> textGroup_;
  std::shared_ptr<vandrel::ui::Button> upButton_;
  std::shared_ptr<vandrel::ui::Button> downButton_;
  platform::Handle backgroundTouch_;
  platform::Handle backgroundTap_;
  platform::Handle hide_;
  platform::Handle upListener_;
  platform::Handle downListener_;
  platform::Handle upScrolling_;
  platform::Handle downScrolling_;
  // The ring of line objects by position; position_ is the newest (-1 before the first line).
  std::array<std::shared_ptr<platform::Group>, maxLines> lines_;
  int position_ = -1;
};

}  // namespace game
