#pragma once
// A stack of scenes inside a parent display group, the top being the current scene, changed one change at a
// time through a scene animation. While a change runs (from its start until the animation ends) neither scene
// takes input and every further change is refused.
//
// Hooks in a change: the outgoing scene's onExit before the animation starts; after it ends, its destroy
// and removal (replace, pop) or hiding (push), then the incoming scene's activation and onEnter, then the done
// callback with the director.
#include <cstddef>
#include <memory>

#include "platform/display.hpp"
#include "vandrel/core/Callable.hpp"
#include "vandrel/graphics/scene/Scene.hpp"
#include "vandrel/graphics/scene/SceneAnimation.hpp"
#include "vandrel/util/Stack.hpp"

namespace vandrel {

class SceneDirector final : public std::enable_shared_from_this<SceneDirector> {
  struct Key {};

 public:
  using Done = std::shared_ptr<const Callable<void(SceneDirector&)>>;

  static std::shared_ptr<SceneDirector> create(std::shared_ptr<platform::Group> parent);
  SceneDirector(Key, std::shared_ptr<platform::Group> parent);

  [[nodiscard]] bool canChangeScene() const { return incoming_ == nullptr; }
  // False while a change is in progress.
  bool replaceScene(std::shared_ptr<Scene> scene, std::shared_ptr<SceneAnimation> animation, Done done = nullptr);
  bool pushScene(std::shared_ptr<Scene> scene, std::shared_ptr<SceneAnimation> animation, Done done = nullptr);
  // Fewer than two scenes on the stack raises (before anything else); false while a change is in progress.
  bool popScene(std::shared_ptr<SceneAnimation> animation, Done done = nullptr);

  [[nodiscard]] std::shared_ptr<Scene> currentScene() const { return stack_.peek().value_or(nullptr); }
  [[nodiscard]] std::size_t numScenes() const { return stack_.numItems(); }

 private:
  enum class Change { Replace, Push, Pop };

  void begin(Change change, std::shared_ptr<SceneAnimation> animation);
  void finish();

  std::shared_ptr<platform::Group> parent_;
  Stack<std::shared_ptr<Scene>> stack_;
  std::shared_ptr<Scene> outgoing_;
  std::shared_ptr<Scene> incoming_;
  std::shared_ptr<SceneAnimation> animation_;
  Change change_ = Change::Replace;
  Done done_;
};

}  // namespace vandrel
