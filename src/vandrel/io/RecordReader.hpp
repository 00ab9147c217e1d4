#pragma once
// Typed reads of the records of JSON data modules (catalogues, settings, configurations): a missing or mistyped
// key is a ContractError naming the module, the record and the key.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vandrel {

class RecordReader final {
 public:
  RecordReader(const nlohmann::json& record, std::string where);

  [[nodiscard]] const nlohmann::json& field(const std::string& key) const;
  [[nodiscard]] bool has(const std::string& key) const;
  [[nodiscard]] bool flag(const std::string& key) const;
  [[nodiscard]] std::string text(const std::string& key) const;
  [[nodiscard]] double number(const std::string& key) const;
  [[nodiscard]] int whole(const std::string& key) const;
  [[nodiscard]] std::vector<std::string> texts(const std::string& key) const;
  [[nodiscard]] RecordReader child(const std::string& key) const;
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const;

 private:
  const nlohmann::json& record_;
  std::string where_;
};

// The list a catalogue module holds; ContractError when it is not a non-empty list.
const nlohmann::json& recordList(const nlohmann::json& module, const std::string& name);

// Every record of the catalogue module `name`, read by Record::fromJson(record, where), which names the
// record "name[i]" (1-based) in its errors.
template <class Record>
std::vector<Record> readRecords(const nlohmann::json& module, const std::string& name) {
  std::vector<Record> out;
  const nlohmann::json& list = recordList(module, name);
  for (std::size_t i = 0; i < list.size(); ++i) {
    out.push_back(Record::fromJson(list[i], name + "[" + std::to_string(i + 1) + "]"));
  }
  return out;
}

}  // namespace vandrel
