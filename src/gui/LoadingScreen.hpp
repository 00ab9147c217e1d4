#pragma once
// The full-screen loading overlay: while shown it covers the safe zone with the preloader picture and
// swallows every touch and tap, so nothing beneath it receives input.
#include <memory>
#include <string>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class LoadingScreen final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kPicture = "graphics/preloader_bg.png";

  // Inserts the overlay into `parent`, builds its picture and hides it.
  static std::shared_ptr<LoadingScreen> create(platform::Group& parent);
  explicit LoadingScreen(Token);

  // Builds the picture afresh (replacing the one held) and shows the overlay. The text is not displayed.
  void showLoadingScreen(const std::string& text = "");
  // Removes the picture and hides the overlay.
  void hideLoadingScreen();

  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& picture() const { return picture_; }

 private:
  void buildPicture();

  std::shared_ptr<platform::DisplayObject> picture_;
  platform::Handle touchListener_;
  platform::Handle tapListener_;
};

}  // namespace game
