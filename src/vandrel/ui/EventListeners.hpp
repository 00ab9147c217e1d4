#pragma once
// The listeners of one kind of toolkit event ("button", "switch", "slide") on one dispatcher.
//
// add returns an RAII handle; dispatch walks a snapshot, so a listener removed during the walk is skipped and
// one added is left for the next event; the dispatcher may be destroyed by a listener in the middle of a walk.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/handle.hpp"

namespace vandrel::ui {

template <class E>
class EventListeners final {
 public:
  using Fn = std::function<void(const E&)>;

  EventListeners() : entries_(std::make_shared<Entries>()) {}

  [[nodiscard]] platform::Handle add(Fn fn) {
    auto entry = std::make_shared<Entry>(Entry{std::move(fn), true});
    entries_->push_back(entry);
    std::weak_ptr<Entries> list = entries_;
    std::weak_ptr<Entry> weakEntry = entry;
    return platform::Handle([list, weakEntry] {
      auto l = list.lock();
      auto e = weakEntry.lock();
      if (!e) return;
      e->alive = false;
      if (l) std::erase(*l, e);
    });
  }

  // In registration order.
  void dispatch(const E& event) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = *entries_;
    for (const auto& entry : snapshot) {
      if (entry->alive) entry->fn(event);
    }
  }

  [[nodiscard]] std::size_t size() const { return entries_->size(); }

 private:
  struct Entry {
    Fn fn;
    bool alive;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;
  std::shared_ptr<Entries> entries_;
};

}  // namespace vandrel::ui
