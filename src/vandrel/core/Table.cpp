/*
 * Implements tables as light handles onto shared data that may refer to itself in cycles. Tables
 * that refer to one another live in one arena, which owns them all, and entries point to them by
 * raw address; a handle keeps the whole arena alive. Storing a table from another arena first
 * joins the two, and the emptied arena forwards to the joined one, which older handles then
 * follow. Table and Value are the outer form, Slot the inner one, with toSlot() and toValue()
 * converting at the border.
 */
#include "vandrel/core/Table.hpp"

#include <cmath>
#include <unordered_map>

#include "platform/contract_error.hpp"

namespace vandrel {

namespace detail {

// What a table holds inside its graph: a table is referred to by its raw address, which stays valid for the
// graph's life, so a graph holds no owning reference to itself.
using Slot = std::variant<std::monostate, bool, double, std::string, TableData*, Callable>;

// Must agree with SlotEqual: values equal there have to hash alike here, hence the single hash for
// NaN and for both zeros. Tables and callables hash by address, not by content.
struct SlotHash {
  std::size_t operator()(const Slot& s) const noexcept {
    return std::visit(
        [](const auto& v) -> std::size_t {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            return 0;
          } else if constexpr (std::is_same_v<T, double>) {
            if (std::isnan(v)) return 0x5bd1e995u;
            return std::hash<double>{}(v == 0 ? 0.0 : v);
          } else if constexpr (std::is_same_v<T, Callable>) {
            return std::hash<const void*>{}(v.object.get());
          } else {
            return std::hash<T>{}(v);
          }
        },
        s);
  }
};

// Different kinds are never equal. NaN is made equal to itself, since otherwise an entry stored
// under it could never be found again.
struct SlotEqual {
  bool operator()(const Slot& a, const Slot& b) const noexcept {
    if (a.index() != b.index()) return false;
    if (const double* x = std::get_if<double>(&a)) {
      const double y = std::get<double>(b);
      return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
  }
};

struct TableArena : std::enable_shared_from_this<TableArena> {
  // Held through unique_ptr so that growth of the vector or a move to another arena leaves each
  // table's address unchanged; the raw pointers in slots depend on it. A table taken out of an
  // entry stays here until the arena goes.
  std::vector<std::unique_ptr<TableData>> tables;
  std::shared_ptr<TableArena> forward;  // set once this graph was joined into another

  TableData* make();
};

// The entries keep insertion order, and index maps each key to its position in them. Both must
// change together: for each entry i, index holds its key with the value i.
struct TableData {
  TableArena* arena = nullptr;
  std::vector<std::pair<Slot, Slot>> entries;
  std::unordered_map<Slot, std::size_t, SlotHash, SlotEqual> index;

  static Slot toSlot(const Value& value, TableArena& into);
  static Value toValue(const Slot& slot);
};

TableData* TableArena::make() {
  tables.push_back(std::make_unique<TableData>());
  tables.back()->arena = this;
  return tables.back().get();
}

namespace {

TableArena* rootOf(TableArena* arena) {
  while (arena->forward) arena = arena->forward.get();
  return arena;
}

// Joins the smaller of two graphs into the larger; returns the joined graph.
TableArena* join(TableArena* a, TableArena* b) {
  a = rootOf(a);
  b = rootOf(b);
  // Already one graph, as when a table is stored in itself. Stopping here also keeps an arena from
  // forwarding to itself.
  if (a == b) return a;
  // Fewer tables are moved this way, but either argument may end up as the emptied one, so callers
  // must not assume that the first survives.
  if (a->tables.size() < b->tables.size()) std::swap(a, b);
  for (auto& t : b->tables) {
    t->arena = a;
    a->tables.push_back(std::move(t));
  }
  b->tables.clear();
  // The owning link keeps the joined arena alive for handles that still hold the emptied one.
  b->forward = a->shared_from_this();
  return a;
}

}  // namespace

Slot TableData::toSlot(const Value& value, TableArena& into) {
  return std::visit(
      [&](const auto& v) -> Slot {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Table>) {
          // Joining comes before the raw pointer is stored: afterwards one arena owns both tables,
          // so the pointer cannot outlive its target while this graph exists.
          join(&into, &v.arena());
          return v.data_;
        } else {
          return v;
        }
      },
      value.data_);
}

Value TableData::toValue(const Slot& slot) {
  return std::visit(
      [](const auto& v) -> Value {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, TableData*>) {
          // A table leaving the graph gets an owning handle again, so it stays valid even when the
          // handle it was read through is gone.
          return Value(Table(rootOf(v->arena)->shared_from_this(), v));
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          return Value();
        } else {
          return Value(v);
        }
      },
      slot);
}

}  // namespace detail

Table::Table(std::shared_ptr<detail::TableArena> arena, detail::TableData* data)
    : arena_(std::move(arena)), data_(data) {}

// Follows the forwarding links and remembers the end of the chain, so the next call is direct and
// the emptied arenas can be released.
detail::TableArena& Table::arena() const {
  while (arena_->forward) arena_ = arena_->forward;
  return *arena_;
}

Table Table::create() {
  auto arena = std::make_shared<detail::TableArena>();
  detail::TableData* data = arena->make();
  return Table(std::move(arena), data);
}

// The new table is not an entry of this one. It shares the arena, so storing it here later needs
// no join.
Table Table::newTable() const {
  detail::TableArena& a = arena();
  return Table(a.shared_from_this(), a.make());
}

// A missing key and a nil key both give nil. Since set() never stores nil, a nil result means that
// there is no entry.
Value Table::get(const Value& key) const {
  if (key.isNil()) return {};
  // A look-up never joins graphs: a table of another graph simply is not a key here.
  const detail::Slot slot =
      key.isTable() ? detail::Slot(key.asTable().data_) : detail::TableData::toSlot(key, arena());
  const auto it = data_->index.find(slot);
  if (it == data_->index.end()) return {};
  return detail::TableData::toValue(data_->entries[it->second].second);
}

// Changes data shared by all handles to this table, which is why it can be const. A nil value
// removes the entry, a known key keeps its position and gets the new value, and a new key goes to
// the end.
void Table::set(const Value& key, const Value& value) const {
  if (key.isNil()) throw platform::ContractError("Table: a key must not be nil.");
  detail::Slot k = detail::TableData::toSlot(key, arena());
  const auto it = data_->index.find(k);
  if (value.isNil()) {
    if (it == data_->index.end()) return;
    const std::size_t at = it->second;
    data_->index.erase(it);
    data_->entries.erase(data_->entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the gap have moved down by one, so their positions must follow: removing b
    // from a, b, c has at = 1 and turns c's 2 into 1. The cost grows with the table's size.
    for (auto& [slot, i] : data_->index) {
      if (i > at) --i;
    }
    return;
  }
  // This may join two arenas, yet the iterator found above stays valid, because a join moves
  // ownership of the tables and leaves their indexes alone.
  detail::Slot v = detail::TableData::toSlot(value, arena());
  if (it != data_->index.end()) {
    data_->entries[it->second].second = std::move(v);
    return;
  }
  // The index goes first: it copies k before the next line moves it away, and size() is still the
  // position the new entry will get.
  data_->index.emplace(k, data_->entries.size());
  data_->entries.emplace_back(std::move(k), std::move(v));
}

std::size_t Table::size() const { return data_->entries.size(); }

// A snapshot in insertion order, so the table may be changed while the result is walked. Nested
// tables come back as handles to the same data, not as copies.
std::vector<std::pair<Value, Value>> Table::entries() const {
  std::vector<std::pair<Value, Value>> result;
  result.reserve(data_->entries.size());
  for (const auto& [k, v] : data_->entries) {
    result.emplace_back(detail::TableData::toValue(k), detail::TableData::toValue(v));
  }
  return result;
}

// A nil scalar matches no branch and leaves data_ at its default.
Value::Value(const Scalar& scalar) {
  if (scalar.isBool()) {
    data_ = scalar.asBool();
  } else if (scalar.isNumber()) {
    data_ = scalar.asNumber();
  } else if (scalar.isText()) {
    data_ = scalar.asText();
  }
}

// Follows the same number rules as SlotEqual, so comparing two number values agrees with how they
// behave as keys.
bool operator==(const Value& a, const Value& b) {
  if (a.data_.index() != b.data_.index()) return false;
  if (a.isNumber()) {
    const double x = a.asNumber(), y = b.asNumber();
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  return a.data_ == b.data_;
}

}  // namespace vandrel
