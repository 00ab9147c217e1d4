#pragma once
// Calls a callable once per frame, while running, with the milliseconds since its previous call. It gets its
// frames as a listener of the global events manager's per-frame event (root group), so it counts there as one
// listener while it runs.
//
// Halting (pause, stop, complete) of an action that has ever started makes one more call, with the running
// milliseconds since the previous call (0 when it was not running: time paused or stopped never counts);
// cancel makes none.
#include <memory>

#include "vandrel/core/Callable.hpp"
#include "vandrel/core/action/Action.hpp"

namespace vandrel {

class ActionEnterFrame final : public Action {
  struct Key {};

 public:
  using FrameCallable = Callable<void(double elapsedMs)>;

  static std::shared_ptr<ActionEnterFrame> create(std::shared_ptr<const FrameCallable> callable,
                                                  const GroupPath& groupPath = std::nullopt);
  ActionEnterFrame(Key, std::shared_ptr<const FrameCallable> callable, const GroupPath& groupPath);

  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;

 private:
  void start();
  void halt(bool wasRunning);
  void onFrame(const Event& event);

  std::shared_ptr<const FrameCallable> callable_;
  ListenerPtr frameHandler_;
  double previous_ = 0;
  bool everStarted_ = false;
};

}  // namespace vandrel
