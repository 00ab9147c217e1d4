/*
 * A last-in first-out store whose top is the end of a vector: peek copies that item, pop moves it
 * out and shrinks the vector, and both give nullopt when it is empty.
 */
#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace vandrel {

template <class T>
class Stack final {
 public:
  [[nodiscard]] bool empty() const { return items_.empty(); }
  [[nodiscard]] std::optional<T> peek() const {
    if (items_.empty()) return std::nullopt;
    return items_.back();
  }
  std::optional<T> pop() {
    if (items_.empty()) return std::nullopt;
    T top = std::move(items_.back());
    items_.pop_back();
    return top;
  }
  void push(T item) { items_.push_back(std::move(item)); }
  [[nodiscard]] std::size_t numItems() const { return items_.size(); }

 private:
  std::vector<T> items_;
};

}  // namespace vandrel
