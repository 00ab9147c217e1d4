/*
 * Each change follows one path: the public method updates the stack and names the outgoing and
 * incoming scenes, begin blocks their input and starts the animation, and finish settles the
 * display when the animation reports back. incoming_ doubles as the busy flag, so it stays set
 * until the new scene has been entered. The stack already holds its new state while the animation
 * runs, so currentScene returns the incoming scene from the start.
 */
#include "vandrel/graphics/scene/SceneDirector.hpp"

#include <utility>

#include "platform/contract_error.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel {

std::shared_ptr<SceneDirector> SceneDirector::create(std::shared_ptr<platform::Group> parent) {
  return std::make_shared<SceneDirector>(Key{}, std::move(parent));
}

SceneDirector::SceneDirector(Key, std::shared_ptr<platform::Group> parent) : parent_(std::move(parent)) {}

bool SceneDirector::replaceScene(std::shared_ptr<Scene> scene, std::shared_ptr<SceneAnimation> animation,
                                 Done done) {
  if (!canChangeScene()) return false;
  done_ = std::move(done);
  // On an empty stack there is no outgoing scene, so replaceScene can also show the first one.
  outgoing_ = stack_.pop().value_or(nullptr);
  incoming_ = std::move(scene);
  stack_.push(incoming_);
  parent_->insert(incoming_);
  begin(Change::Replace, std::move(animation));
  return true;
}

bool SceneDirector::pushScene(std::shared_ptr<Scene> scene, std::shared_ptr<SceneAnimation> animation, Done done) {
  if (!canChangeScene()) return false;
  done_ = std::move(done);
  // The scene below stays on the stack and in the parent, ready for a later pop.
  outgoing_ = stack_.peek().value_or(nullptr);
  incoming_ = std::move(scene);
  stack_.push(incoming_);
  parent_->insert(incoming_);
  begin(Change::Push, std::move(animation));
  return true;
}

bool SceneDirector::popScene(std::shared_ptr<SceneAnimation> animation, Done done) {
  if (stack_.numItems() < 2) throw platform::ContractError(messages::kPopNeedsTwoScenes);
  if (!canChangeScene()) return false;
  done_ = std::move(done);
  outgoing_ = *stack_.pop();
  // The count check above guarantees a scene here after the pop.
  incoming_ = *stack_.peek();
  // The push that covered this scene hid it, so it has to be shown before the animation moves it.
  incoming_->setVisible(true);
  begin(Change::Pop, std::move(animation));
  return true;
}

void SceneDirector::begin(Change change, std::shared_ptr<SceneAnimation> animation) {
  change_ = change;
  animation_ = std::move(animation);
  if (outgoing_) {
    outgoing_->onExit();
    // Blocking after onExit lets the blocker cover whatever the hook has added or resized.
    outgoing_->setActive(false);
  }
  incoming_->setActive(false);
  // The callback holds the director weakly, so a running animation does not keep it alive; if the
  // director is gone, finish is skipped.
  const std::weak_ptr<SceneDirector> weak = shared_from_this();
  animation_->start(incoming_, outgoing_, GeneralFunction<void(SceneAnimation&)>::create([weak](SceneAnimation&) {
                      if (const auto self = weak.lock()) self->finish();
                    }));
}

void SceneDirector::finish() {
  // Keeps the director alive while hooks and the done callback run, as they may release its last
  // owner.
  const auto self = shared_from_this();
  const auto animation = std::move(animation_);
  const auto outgoing = std::move(outgoing_);
  const auto incoming = incoming_;
  animation_ = nullptr;
  outgoing_ = nullptr;
  if (outgoing) {
    if (change_ == Change::Push) {
      // The covered scene goes back to its old position before it is hidden, so a later pop finds
      // it there and not off screen.
      animation->revertScenes();
      outgoing->setVisible(false);
    } else {
      outgoing->destroy();
      outgoing->removeSelf();
    }
  } else if (change_ == Change::Push) {
    animation->revertScenes();
  }
  incoming->setActive(true);
  incoming->onEnter();
  // Cleared before done is called, so the callback can start the next change. Until here, a change
  // requested from destroy or onEnter is refused.
  incoming_ = nullptr;  // the change is over
  const Done done = std::move(done_);
  // Emptied before the call; clearing it afterwards would wipe the done of a change begun inside
  // the callback.
  done_ = nullptr;
  if (done) done->call(*this);
}

}  // namespace vandrel
