#pragma once
// The row of hearts. The count changes at once; a lost heart blinks and then goes, a regained one is appended
// and blinks. Blinks end with the counter: none acts on a removed heart.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class RunServices;

class LifeCounter final {
 public:
  explicit LifeCounter(RunServices& services);
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }

  void initHearths(int count);
  [[nodiscard]] int getLifeCount() const { return count_; }
  void decrementWithAnimation();
  void incrementWithAnimation();
  // The hearts drawn now (a lost heart stays until its blinking ends).
  [[nodiscard]] int heartCount() const { return static_cast<int>(hearts_.size()); }

 private:
  std::shared_ptr<platform::DisplayObject> makeHeart();
  void layOut();
  // Toggles the heart `times` times hidden for `hidden` ms and shown for `shown` ms, then calls `done`.
  void blink(const std::shared_ptr<platform::DisplayObject>& heart, double hidden, double shown, int times,
             std::function<void()> done);

  RunServices& services_;
  std::shared_ptr<platform::Group> group_;
  std::vector<std::shared_ptr<platform::DisplayObject>> hearts_;
  int count_ = 0;
  struct Blink {
    std::weak_ptr<platform::DisplayObject> heart;
    double hidden = 0, shown = 0;
    int steps = 0, done = 0;
    bool visible = true;
    std::function<void()> onEnd;
    platform::Handle timer;
  };
  void advance(const std::shared_ptr<Blink>& blink);
  std::vector<std::shared_ptr<Blink>> blinks_;
};

}  // namespace game
