#pragma once
// A display group that can block its own input and has enter and exit hooks. The blocker is an invisible
// rectangle that, while the scene is inactive, covers the scene's bounds on top of its children and swallows
// every touch and tap that reaches it. Scenes derived from it fill the hooks.
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace vandrel {

class Scene : public platform::Group {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
  ~Scene() override;

  // false: the blocker takes the scene's current size and place, takes hits and goes on top; true: input
  // passes through again.
  void setActive(bool active);
  virtual void onEnter() {}
  virtual void onExit() {}
  // Runs just before the director removes the scene from the display.
  virtual void destroy() {}

  [[nodiscard]] const platform::Rect& inputBlocker() const { return *blocker_; }

 private:
  std::shared_ptr<platform::Rect> blocker_;
  platform::Handle touch_;
  platform::Handle tap_;
};

}  // namespace vandrel
