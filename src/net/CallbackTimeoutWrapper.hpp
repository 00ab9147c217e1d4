#pragma once
// Guards with a time limit a callback that an outside service is expected to call. The guarded function is
// handed to the service in place of the callback; when the limit passes first, the timeout callback runs once
// and the guarded function never reaches the callback again.
//
// The guarded function shares its state with the wrapper, so a service that keeps it after the wrapper is gone
// calls into a cancelled wrapper, never into freed memory.
#include <functional>
#include <memory>
#include <utility>

#include "platform/handle.hpp"
#include "platform/platform.hpp"
#include "platform/timers.hpp"

namespace game {

template <class... Args>
class CallbackTimeoutWrapper final {
 public:
  using Callback = std::function<void(Args...)>;
  static constexpr double defaultTimeLimit = 15000;

  explicit CallbackTimeoutWrapper(Callback callback = {}, std::function<void()> timeoutCallback = {},
                                  double timeLimit = defaultTimeLimit)
      : state_(std::make_shared<State>()) {
    state_->callback = std::move(callback);
    state_->timeoutCallback = std::move(timeoutCallback);
    state_->timeLimit = timeLimit;
  }
  ~CallbackTimeoutWrapper() { cancel(); }
  CallbackTimeoutWrapper(const CallbackTimeoutWrapper&) = delete;
  CallbackTimeoutWrapper& operator=(const CallbackTimeoutWrapper&) = delete;

  // Stops the timer if one runs; unless cancelled, passes every call on to the callback.
  [[nodiscard]] Callback getWrappedCallback() const {
    return [state = state_](Args... args) {
      state->timer.cancel();
      if (state->cancelled || !state->callback) return;
      // The callback may cancel or destroy the wrapper; the copy keeps it alive for the call.
      auto callback = state->callback;
      callback(std::forward<Args>(args)...);
    };
  }

  // The outside call was made: the time limit starts now (a second call starts it again).
  void callExecuted() {
    state_->timer.cancel();
    if (state_->cancelled) return;
    std::weak_ptr<State> weak = state_;
    state_->timer =
        platform::current().timers().performWithDelay(state_->timeLimit, [weak](const platform::TimerEvent&) {
          auto state = weak.lock();
          if (!state || state->cancelled) return;
          state->timer.release();
          state->cancelled = true;
          if (auto onTimeout = state->timeoutCallback) onTimeout();
        });
  }

  void executeCallback() const {
    if constexpr (sizeof...(Args) == 0) getWrappedCallback()();
  }

  void cancel() {
    state_->timer.cancel();
    state_->cancelled = true;
  }

  [[nodiscard]] bool isCancelled() const { return state_->cancelled; }
  [[nodiscard]] bool isWaiting() const { return state_->timer.active(); }

 private:
  struct State {
    Callback callback;
    std::function<void()> timeoutCallback;
    double timeLimit = defaultTimeLimit;
    platform::Handle timer;
    bool cancelled = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace game
