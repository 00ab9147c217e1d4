#pragma once
// Blinks a display object: toggles its visibility, waits, toggles it back, waits, `count` times, then calls
// back. The object ends as visible as it began. A blinker serves one blink.
#include <functional>
#include <memory>

#include "platform/handle.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

class Blinker final : public std::enable_shared_from_this<Blinker> {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<Blinker> create(std::shared_ptr<platform::DisplayObject> object);
  Blinker(Token, std::shared_ptr<platform::DisplayObject> object);

  // Waits in milliseconds; a count of 1 or less blinks once. The blink keeps the blinker alive until it ends,
  // so a caller may drop it at once. The object is held weakly: once it has been removed from its parent (or is
  // gone) the blink stops silently at its next step, without the callback.
  void blink(double firstWait, double secondWait, int count, std::function<void()> onComplete = {});
  // Stops a running blink where it is, without the callback.
  void cancel();

  [[nodiscard]] bool blinking() const { return timer_.active(); }

 private:
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> liveObject() const;
  void toggle(platform::DisplayObject& object);
  void afterFirstWait();
  void afterSecondWait();
  void finish();

  std::weak_ptr<platform::DisplayObject> object_;
  bool wasAttached_ = false;
  double firstWait_ = 0, secondWait_ = 0;
  int remaining_ = 0;
  std::function<void()> onComplete_;
  platform::Handle timer_;
};

}  // namespace game
