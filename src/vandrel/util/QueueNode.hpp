#pragma once
#include <memory>
#include <utility>

namespace vandrel {

// One link of a Queue: the item and the following node (null at the back).
template <class T>
struct QueueNode final {
  QueueNode(T data_, std::shared_ptr<QueueNode> next_) : data(std::move(data_)), next(std::move(next_)) {}
  T data;
  std::shared_ptr<QueueNode> next;
};

}  // namespace vandrel
