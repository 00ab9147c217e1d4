#pragma once
// A table graph kept in one XML file. Shared tables stay shared and cycles stay cycles.
#include <filesystem>
#include <optional>

#include "platform/files.hpp"
#include "vandrel/persistence/ITablePersistence.hpp"

namespace vandrel {

class TableToXMLFilePersistence final : public ITablePersistence {
 public:
  explicit TableToXMLFilePersistence(std::filesystem::path path,
                                     platform::FileSinkFactory open = platform::openFileSink)
      : path_(std::move(path)), open_(std::move(open)) {}

  // Replaces the file as a whole (atomic write); false, with the old file intact, when it cannot be written.
  bool saveTable(const Table& table) override;
  // Nothing when the file cannot be opened, holds no element or names no root it holds. Malformed XML throws
  // XMLParseError.
  std::optional<Table> loadTable() override;

 private:
  std::filesystem::path path_;
  platform::FileSinkFactory open_;
};

}  // namespace vandrel
