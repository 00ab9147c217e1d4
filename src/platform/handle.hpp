#pragma once
// RAII registration handle. Every registration with the platform (timer, transition, per-frame listener, touch or
// key listener, ...) returns one; dropping it cancels the registration silently. Registries hold only a weak
// reference to the handle's state, so a registry may outlive its registrants and vice versa.
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Handle final {
 public:
  Handle() = default;
  explicit Handle(std::function<void()> cancel) : state_(std::make_shared<State>(State{std::move(cancel)})) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& other) noexcept = default;
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      cancel();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Handle() { cancel(); }

  // Cancels now; a second call does nothing.
  void cancel() {
    if (state_ && state_->cancel) {
      auto fn = std::move(state_->cancel);
      state_->cancel = nullptr;
      fn();
    }
    state_.reset();
  }
  // Forgets the registration without cancelling it (it then lives as long as its registry keeps it).
  void release() { state_.reset(); }
  // True while the registration is active and owned by this handle. A registry that ends a registration by
  // itself (a one-shot timer that fired, a completed transition) calls markDone through its own reference.
  [[nodiscard]] bool active() const { return state_ && state_->cancel != nullptr; }
  explicit operator bool() const { return active(); }

  // Lets a registry mark the registration as finished, so that cancelling the handle later does nothing.
  struct State {
    std::function<void()> cancel;
  };
  [[nodiscard]] std::weak_ptr<State> token() const { return state_; }
  static void markDone(const std::weak_ptr<State>& token) {
    if (auto s = token.lock()) s->cancel = nullptr;
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
