#pragma once
#include <optional>

#include "vandrel/core/Table.hpp"

namespace vandrel {

class ITablePersistence {
 public:
  virtual ~ITablePersistence() = default;
  // True when the whole graph was stored.
  virtual bool saveTable(const Table& table) = 0;
  // The root table read, or nothing.
  virtual std::optional<Table> loadTable() = 0;
};

}  // namespace vandrel
