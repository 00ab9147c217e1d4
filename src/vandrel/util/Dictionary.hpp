#pragma once
// The framework's counted map, keyed by any value (objects by identity, through their pointer). An absent
// value is never stored: storing one removes the key. Iteration follows insertion order; replacing a value keeps
// its place.
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/util/ContainerItem.hpp"

namespace vandrel {

inline constexpr const char* kDictionaryNilKeyMessage = "Klic slovniku nesmi byt nil.";

template <class K, class V, class Hash = std::hash<K>>
class Dictionary final {
 public:
  using Entry = std::pair<const K, V>;
  using Entries = std::list<Entry>;

  Dictionary() = default;
  Dictionary(const Dictionary& other) { addValuesFromDictionary(other); }
  Dictionary& operator=(const Dictionary& other) {
    if (this != &other) {
      removeAllValues();
      addValuesFromDictionary(other);
    }
    return *this;
  }
  Dictionary(Dictionary&&) noexcept = default;
  Dictionary& operator=(Dictionary&&) noexcept = default;

  [[nodiscard]] std::optional<V> getValue(const K& key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second->second;
  }
  [[nodiscard]] V getValue(const K& key, V fallback) const {
    const auto it = index_.find(key);
    if (it == index_.end()) return fallback;
    return it->second->second;
  }

  // Storing an absent value (nullopt, or a value that is absent itself, as a nil Scalar) removes the key.
  void setValue(const K& key, V value) {
    if (isAbsentItem(key)) throw platform::ContractError(kDictionaryNilKeyMessage);
    if (isAbsentItem(value)) {
      removeValue(key);
      return;
    }
    const auto it = index_.find(key);
    if (it != index_.end()) {
      it->second->second = std::move(value);
      return;
    }
    entries_.emplace_back(key, std::move(value));
    index_.emplace(key, std::prev(entries_.end()));
  }
  void setValue(const K& key, std::nullopt_t) {
    if (isAbsentItem(key)) throw platform::ContractError(kDictionaryNilKeyMessage);
    removeValue(key);
  }

  void removeValue(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    entries_.erase(it->second);
    index_.erase(it);
  }
  void removeAllValues() {
    index_.clear();
    entries_.clear();
  }
  void addValuesFromDictionary(const Dictionary& other) {
    for (const auto& [k, v] : other.entries_) setValue(k, v);
  }

  // The live entries, for reading and iterating; a caller that changes the dictionary while iterating
  // iterates a copy.
  [[nodiscard]] const Entries& getValues() const { return entries_; }
  [[nodiscard]] std::vector<V> getValuesArray() const {
    std::vector<V> values;
    values.reserve(entries_.size());
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }
  [[nodiscard]] std::size_t getValuesCount() const { return entries_.size(); }
  [[nodiscard]] bool isEmpty() const { return entries_.empty(); }

 private:
  Entries entries_;
  std::unordered_map<K, typename Entries::iterator, Hash> index_;
};

}  // namespace vandrel
