#pragma once
// A table graph kept in one XML file. Shared tables stay shared and cycles stay cycles.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "vandrel/persistence/ITablePersistence.hpp"

namespace vandrel {

class TableToXMLFilePersistence final : public ITablePersistence {
 public:
  explicit TableToXMLFilePersistence(std::filesystem::path path) : path_(std::move(path)) {}

  // Replaces the file as a whole (atomic write); false, with the old file intact, when it cannot be written.
  bool saveTable(const Table& table) override;
  // Nothing when the file cannot be opened, holds no element or names no root it holds. Malformed XML throws
  // XMLParseError.
  std::optional<Table> loadTable() override;

  // The file's whole text for a graph, and the graph a file's text gives (nothing when it holds no element or
  // names no root it holds; malformed XML throws XMLParseError): the format alone, for callers that keep the
  // text themselves (the player's files go through platform::Files).
  static std::string documentFromTable(const Table& table);
  static std::optional<Table> tableFromDocument(std::string_view text);

 private:
  std::filesystem::path path_;
};

}  // namespace vandrel
