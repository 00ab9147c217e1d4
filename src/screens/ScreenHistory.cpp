/*
 * Keeps the way back as a vector used like a stack.
 */
#include "screens/ScreenHistory.hpp"

namespace game {

void ScreenHistory::push(ScreenName name, ScreenStateData data) {
  // The name alone decides: the older entry and its data stay, and the new data is dropped.
  if (!entries_.empty() && entries_.back().name == name) return;
  entries_.push_back({name, std::move(data)});
}

std::optional<ScreenHistory::Entry> ScreenHistory::pop() {
  if (entries_.size() < 2) return std::nullopt;
  entries_.pop_back();
  return entries_.back();
}

void ScreenHistory::updateLastScreenStateData(ScreenStateData data) {
  if (!entries_.empty()) entries_.back().data = std::move(data);
}

}  // namespace game
