#pragma once
// The game's linked first-in first-out queue, with removal of a given item and an iterator that survives the
// removal of the item it just handed out.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace game {

template <class T>
class Queue final {
  struct QueueNode {
    T data;
    std::shared_ptr<QueueNode> next;
  };

 public:
  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;
  // Unlinks node by node, so a long queue does not unwind recursively.
  ~Queue() {
    while (head_) head_ = std::move(head_->next);
  }

  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] std::optional<T> front() const {
    if (!head_) return std::nullopt;
    return head_->data;
  }
  void enqueue(T item) {
    auto node = std::make_shared<QueueNode>(QueueNode{std::move(item), nullptr});
    if (tail_) {
      tail_->next = node;
    } else {
      head_ = node;
    }
    tail_ = std::move(node);
    ++size_;
  }
  std::optional<T> dequeue() {
    if (!head_) return std::nullopt;
    std::shared_ptr<QueueNode> node = std::move(head_);
    head_ = node->next;
    if (!head_) tail_.reset();
    --size_;
    return node->data;
  }
  [[nodiscard]] std::size_t size() const { return size_; }

  // Removes the first node from the head whose item equals `item`; false when there is none.
  bool remove(const T& item) {
    std::shared_ptr<QueueNode> previous;
    for (std::shared_ptr<QueueNode> node = head_; node; previous = node, node = node->next) {
      if (!(node->data == item)) continue;
      if (previous) {
        previous->next = node->next;
      } else {
        head_ = node->next;
      }
      if (node == tail_) tail_ = previous;
      --size_;
      return true;
    }
    return false;
  }

  // A generator of the items from the head on; nothing after the last. It steps past a node before handing
  // out its item, so the caller may dequeue or remove that item while iterating. A removed node that the
  // generator still holds leads on to the node it led to when it was removed.
  [[nodiscard]] std::function<std::optional<T>()> iterator() const {
    return [node = head_]() mutable -> std::optional<T> {
      if (!node) return std::nullopt;
      std::shared_ptr<QueueNode> current = std::move(node);
      node = current->next;
      return current->data;
    };
  }

 private:
  std::shared_ptr<QueueNode> head_;
  std::shared_ptr<QueueNode> tail_;
  std::size_t size_ = 0;
};

}  // namespace game
