#pragma once
// A list with 0-based access. `items` is the live list.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/util/ContainerItem.hpp"

namespace vandrel {

template <class T>
class Array final {
 public:
  // The given items in order; an absent item ends the list given (it and the items after it are not taken).
  Array() = default;
  Array(std::initializer_list<T> given) { append(given); }

  std::vector<T> items;

  [[nodiscard]] bool isEmpty() const { return items.empty(); }
  [[nodiscard]] std::size_t length() const { return items.size(); }

  void push(std::initializer_list<T> given) { append(given); }
  void add(T item) {
    if (!isAbsentItem(item)) items.push_back(std::move(item));
  }
  std::optional<T> pop() {
    if (items.empty()) return std::nullopt;
    T last = std::move(items.back());
    items.pop_back();
    return last;
  }
  void unshift(std::initializer_list<T> given) {
    std::vector<T> front;
    for (const T& item : given) {
      if (isAbsentItem(item)) break;
      front.push_back(item);
    }
    items.insert(items.begin(), front.begin(), front.end());
  }
  std::optional<T> shift() {
    if (items.empty()) return std::nullopt;
    T first = std::move(items.front());
    items.erase(items.begin());
    return first;
  }
  void reverse() { std::reverse(items.begin(), items.end()); }
  // 2n swaps of two positions drawn uniformly among the n (they may coincide); `random.integer(n)` draws a
  // whole number in [1, n].
  template <class Random>
  void shuffle(Random& random) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < 2 * n; ++i) {
      const int a = random.integer(n) - 1;
      const int b = random.integer(n) - 1;
      std::swap(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
    }
  }
  [[nodiscard]] std::optional<T> at(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return std::nullopt;
    return items[static_cast<std::size_t>(index)];
  }
  std::vector<T>& getItems() { return items; }
  // Removes every item equal to `item`; the others keep their order.
  void remove(const T& item) { std::erase(items, item); }
  [[nodiscard]] bool contains(const T& item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  // Prints "[", the items as text joined by ", ", and "]".
  void trace() const {
    std::string line = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) line += ", ";
      line += itemText(items[i]);
    }
    line += "]";
    ConsoleOutput::printLine(line);
  }

 private:
  void append(std::initializer_list<T> given) {
    for (const T& item : given) {
      if (isAbsentItem(item)) break;
      items.push_back(item);
    }
  }
};

}  // namespace vandrel
