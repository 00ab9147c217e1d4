#pragma once
// One full-screen fade at a time: a rectangle over the safe zone fades in, the screen is covered, it fades out.
#include <functional>
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

// Owned by a shared_ptr: its callbacks hold it weakly, so a dropped animator calls nothing back.
class SceneAnimator final : public std::enable_shared_from_this<SceneAnimator> {
 public:
  SceneAnimator() = default;
  ~SceneAnimator();
  SceneAnimator(const SceneAnimator&) = delete;
  SceneAnimator& operator=(const SceneAnimator&) = delete;

  // The colour is red, green and blue 0-255. Either callback may be empty.
  void fadeOutAndIn(platform::Group* parent, double inTime, double outTime, platform::Color colour,
                    std::function<void()> onCovered, std::function<void()> onDone);
  // Ends the fade at once: the rectangle goes, on-done runs once, on-covered is dropped if it has not come.
  void completeFadeOutAndIn();
  [[nodiscard]] bool running() const { return rect_ != nullptr; }

 private:
  void coverReached(double outTime);

  std::shared_ptr<platform::Rect> rect_;
  platform::Handle transition_;
  std::function<void()> onCovered_;
  std::function<void()> onDone_;
};

}  // namespace game
