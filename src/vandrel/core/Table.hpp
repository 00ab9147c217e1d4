#pragma once
// Tables: maps from keys of any kind to values of any kind, held by reference. One table may be the key or
// value of several entries and a table may reach itself, so a graph of tables is owned as a whole: every table
// lives in a graph, a Table is a handle that keeps its whole graph alive, and storing a table of another graph
// joins the two graphs. A graph is freed when no handle into it is left, cycles included; a table that became
// unreachable inside a graph that is still held lives on until the graph goes.
//
// Entries keep their insertion order; replacing a value keeps its place, storing nil removes the entry.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vandrel/core/Scalar.hpp"

namespace vandrel {

namespace detail {
struct TableArena;
struct TableData;
}  // namespace detail

// A callable (function or callable object) standing in a table, compared by identity. It is never stored by
// the table persistence.
struct Callable {
  std::shared_ptr<const void> object;
  friend bool operator==(const Callable&, const Callable&) = default;
};

class Value;

class Table final {
 public:
  // A new empty table in a graph of its own.
  static Table create();
  // A new empty table in this table's graph.
  [[nodiscard]] Table newTable() const;

  // nil when the key holds nothing (also for a nil key).
  [[nodiscard]] Value get(const Value& key) const;
  // Storing nil removes the key. A nil key is a contract error.
  void set(const Value& key, const Value& value) const;
  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] bool empty() const { return size() == 0; }
  // The entries in their order, as a snapshot.
  [[nodiscard]] std::vector<std::pair<Value, Value>> entries() const;

  // Identity.
  friend bool operator==(const Table& a, const Table& b) { return a.data_ == b.data_; }
  [[nodiscard]] const void* identity() const { return data_; }

 private:
  friend struct detail::TableData;
  friend class Value;
  Table(std::shared_ptr<detail::TableArena> arena, detail::TableData* data);
  detail::TableArena& arena() const;

  mutable std::shared_ptr<detail::TableArena> arena_;
  detail::TableData* data_;
};

class Value final {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : data_(value) {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>) Value(N value)
      : data_(static_cast<double>(value)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Table table) : data_(std::move(table)) {}
  Value(Callable callable) : data_(std::move(callable)) {}
  Value(const Scalar& scalar);

  [[nodiscard]] bool isNil() const { return std::holds_alternative<std::monostate>(data_); }
  [[nodiscard]] bool isBool() const { return std::holds_alternative<bool>(data_); }
  [[nodiscard]] bool isNumber() const { return std::holds_alternative<double>(data_); }
  [[nodiscard]] bool isText() const { return std::holds_alternative<std::string>(data_); }
  [[nodiscard]] bool isTable() const { return std::holds_alternative<Table>(data_); }
  [[nodiscard]] bool isCallable() const { return std::holds_alternative<Callable>(data_); }

  [[nodiscard]] bool asBool() const { return std::get<bool>(data_); }
  [[nodiscard]] double asNumber() const { return std::get<double>(data_); }
  [[nodiscard]] const std::string& asText() const { return std::get<std::string>(data_); }
  [[nodiscard]] const Table& asTable() const { return std::get<Table>(data_); }
  [[nodiscard]] const Callable& asCallable() const { return std::get<Callable>(data_); }

  // Numbers by value (NaN equals NaN), texts by content, tables and callables by identity; kinds never mix.
  friend bool operator==(const Value& a, const Value& b);

 private:
  friend struct detail::TableData;
  std::variant<std::monostate, bool, double, std::string, Table, Callable> data_;
};

}  // namespace vandrel
