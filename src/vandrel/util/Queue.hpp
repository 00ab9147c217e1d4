/*
 * Items join at back_ and leave at front_, while each node owns the next, so front_ keeps the
 * whole chain alive. back_ shares the last node, which lets enqueue append without a walk. Both
 * pointers are null exactly when count_ is 0.
 */
#pragma once
// A linked first-in first-out queue.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "vandrel/util/QueueNode.hpp"

namespace vandrel {

template <class T>
class Queue final {
 public:
  Queue() = default;
  // A copy would share its nodes with the original; declaring these also rules out moves.
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;
  // Unlinks node by node, so a long queue does not unwind recursively.
  ~Queue() {
    while (front_) front_ = std::move(front_->next);
  }

  [[nodiscard]] bool empty() const { return count_ == 0; }
  [[nodiscard]] std::optional<T> front() const {
    if (!front_) return std::nullopt;
    return front_->data;
  }
  std::optional<T> dequeue() {
    if (!front_) return std::nullopt;
    std::shared_ptr<Node> node = std::move(front_);
    front_ = std::move(node->next);
    // Otherwise back_ would keep the removed node, and the next enqueue would link behind it and
    // leave front_ null.
    if (!front_) back_.reset();
    --count_;
    return std::move(node->data);
  }
  void enqueue(T item) {
    auto node = std::make_shared<Node>(std::move(item), nullptr);
    if (back_) {
      back_->next = node;
    } else {
      front_ = node;
    }
    back_ = std::move(node);
    ++count_;
  }
  [[nodiscard]] std::size_t size() const { return count_; }

 private:
  using Node = QueueNode<T>;
  std::shared_ptr<Node> front_;
  std::shared_ptr<Node> back_;
  std::size_t count_ = 0;
};

}  // namespace vandrel
