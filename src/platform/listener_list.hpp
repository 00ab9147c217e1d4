#pragma once
// The one registry of the platform: registrations that each return a Handle, walked over a snapshot.
//
// Registry<T> holds values of T in registration order. add() returns the RAII handle (dropping it removes the
// entry); a walk goes over snapshot(), which keeps every entry (and so the callable it holds) alive for the walk,
// and skips entries whose `alive` went false after the snapshot was taken: a registration removed during a walk
// is not reached, one added during it waits for the next walk. Destroying the registry during a walk (a callback
// destroying the registry's owner) ends every registration; the walk then finds all of them dead.
//
// ListenerList<void(Args...)> calls every listener in registration order; ConsumerList<bool(Args...)> calls the
// newest first and stops at the first that returns true (it consumed the event).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"
#include "platform/handle.hpp"

namespace platform {

template <typename T>
class Registry final {
 public:
  struct Entry {
    T value;
    bool alive = true;
    const void* key = nullptr;  // an identity for remove(key) and contains(key); nullptr: none
    std::weak_ptr<Handle::State> token;
    std::function<void(T&)> onCancel;  // called after the entry left, when its handle cancelled it
  };
  using EntryPtr = std::shared_ptr<Entry>;
  using Snapshot = std::vector<EntryPtr>;

  Registry() : state_(std::make_shared<State>()) {}
  ~Registry() { clear(); }
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Dropping or cancelling the handle removes the entry, then calls `onCancel` with its value; after the
  // registry ends the entry itself (end(), remove(), clear(), destruction) the handle is inactive.
  [[nodiscard]] Handle add(T value, const void* key = nullptr, std::function<void(T&)> onCancel = {}) {
    auto entry = std::make_shared<Entry>(Entry{std::move(value), true, key, {}, std::move(onCancel)});
    Handle handle([weakState = std::weak_ptr<State>(state_), weakEntry = std::weak_ptr<Entry>(entry)] {
      const auto state = weakState.lock();
      const auto e = weakEntry.lock();
      if (!state || !e || !e->alive) return;
      state->erase(*e);
      if (e->onCancel) e->onCancel(e->value);
    });
    entry->token = handle.token();
    state_->entries.push_back(std::move(entry));
    return handle;
  }

  // Every entry now, in registration order.
  [[nodiscard]] Snapshot snapshot() const { return state_->entries; }
  [[nodiscard]] const Snapshot& entries() const { return state_->entries; }

  // Ends an entry from the registry's side (a one-shot that fired, a transition that completed).
  void end(Entry& entry) {
    if (!entry.alive) return;
    state_->erase(entry);
    Handle::markDone(entry.token);
  }
  // Ends the entry registered with `key`; false when there is none.
  bool remove(const void* key) {
    for (const auto& e : state_->entries) {
      if (e->key == key) {
        const EntryPtr keep = e;
        end(*keep);
        return true;
      }
    }
    return false;
  }
  [[nodiscard]] bool contains(const void* key) const {
    return std::any_of(state_->entries.begin(), state_->entries.end(),
                       [key](const EntryPtr& e) { return e->key == key; });
  }
  // The live entry that `handle` controls, or nullptr.
  [[nodiscard]] Entry* find(const Handle& handle) const {
    if (!handle.active()) return nullptr;
    const auto token = handle.token();
    for (const auto& e : state_->entries) {
      if (!e->token.owner_before(token) && !token.owner_before(e->token)) return e.get();
    }
    return nullptr;
  }
  // Ends every entry.
  void clear() {
    const Snapshot all = std::exchange(state_->entries, {});
    for (const auto& e : all) {
      e->alive = false;
      Handle::markDone(e->token);
    }
  }

  [[nodiscard]] std::size_t size() const { return state_->entries.size(); }
  [[nodiscard]] bool empty() const { return state_->entries.empty(); }

 private:
  struct State {
    Snapshot entries;
    void erase(Entry& e) {
      e.alive = false;
      std::erase_if(entries, [&e](const EntryPtr& p) { return p.get() == &e; });
    }
  };
  std::shared_ptr<State> state_;
};

template <typename Signature>
class ListenerList;

// Calls every listener, oldest first.
template <typename... Args>
class ListenerList<void(Args...)> final {
 public:
  using Listener = std::function<void(Args...)>;
  using Snapshot = typename Registry<Listener>::Snapshot;

  // An empty listener is a contract error.
  [[nodiscard]] Handle add(Listener listener, const void* key = nullptr) {
    if (!listener) throw ContractError(errors::kEmptyListener);
    return registry_.add(std::move(listener), key);
  }
  void dispatch(Args... args) const { dispatch(registry_.snapshot(), args...); }
  // Walks a snapshot taken earlier (per-frame listeners are chosen when the frame begins).
  static void dispatch(const Snapshot& snapshot, Args... args) {
    for (const auto& e : snapshot) {
      if (e->alive) e->value(args...);
    }
  }
  [[nodiscard]] Snapshot snapshot() const { return registry_.snapshot(); }

  bool remove(const void* key) { return registry_.remove(key); }
  [[nodiscard]] bool contains(const void* key) const { return registry_.contains(key); }
  void clear() { registry_.clear(); }
  [[nodiscard]] std::size_t size() const { return registry_.size(); }
  [[nodiscard]] bool empty() const { return registry_.empty(); }

 private:
  Registry<Listener> registry_;
};

template <typename Signature>
class ConsumerList;

// Calls the newest listener first and stops at the first that returns true.
template <typename... Args>
class ConsumerList<bool(Args...)> final {
 public:
  using Listener = std::function<bool(Args...)>;

  // An empty listener is a contract error.
  [[nodiscard]] Handle add(Listener listener, const void* key = nullptr) {
    if (!listener) throw ContractError(errors::kEmptyConsumer);
    return registry_.add(std::move(listener), key);
  }
  // Whether a listener consumed the event.
  bool dispatch(Args... args) const {
    const auto snapshot = registry_.snapshot();
    for (auto e = snapshot.rbegin(); e != snapshot.rend(); ++e) {
      if ((*e)->alive && (*e)->value(args...)) return true;
    }
    return false;
  }

  bool remove(const void* key) { return registry_.remove(key); }
  [[nodiscard]] bool contains(const void* key) const { return registry_.contains(key); }
  void clear() { registry_.clear(); }
  [[nodiscard]] std::size_t size() const { return registry_.size(); }
  [[nodiscard]] bool empty() const { return registry_.empty(); }

 private:
  Registry<Listener> registry_;
};

}  // namespace platform
