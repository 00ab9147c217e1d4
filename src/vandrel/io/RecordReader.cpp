/*
 * Wraps one JSON object and reads its keys with a type check, throwing a ContractError that starts
 * with the text saying where the record stands. The typed reads go through field, which insists on
 * the key being there, and through fail when the type is wrong. The reader keeps a reference to
 * the JSON, not a copy, so the JSON must outlive it and its children.
 */
#include "vandrel/io/RecordReader.hpp"

#include <cmath>

#include "platform/contract_error.hpp"

namespace vandrel {

RecordReader::RecordReader(const nlohmann::json& record, std::string where)
    : record_(record), where_(std::move(where)) {
  if (!record_.is_object()) throw platform::ContractError(where_ + ": not a record");
}

void RecordReader::fail(const std::string& key, const std::string& problem) const {
  throw platform::ContractError(where_ + ": \"" + key + "\" " + problem);
}

// Only presence counts: a key that holds null is there too.
bool RecordReader::has(const std::string& key) const { return record_.contains(key); }

const nlohmann::json& RecordReader::field(const std::string& key) const {
  const auto it = record_.find(key);
  if (it == record_.end()) throw platform::ContractError(where_ + ": missing \"" + key + "\"");
  return *it;
}

bool RecordReader::flag(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_boolean()) fail(key, "is not true or false");
  return v.get<bool>();
}

std::string RecordReader::text(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_string()) fail(key, "is not a text");
  return v.get<std::string>();
}

double RecordReader::number(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_number()) fail(key, "is not a number");
  return v.get<double>();
}

int RecordReader::whole(const std::string& key) const {
  const double v = number(key);
  // The bound keeps the cast within a 32-bit int: 3.0 gives 3, while 2.5 and 2e9 both fail with
  // the same message.
  if (std::floor(v) != v || std::fabs(v) > 1e9) fail(key, "is not a whole number");
  return static_cast<int>(v);
}

std::vector<std::string> RecordReader::texts(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_array()) fail(key, "is not a list");
  std::vector<std::string> out;
  for (const auto& item : v) {
    // One wrong item fails the whole list; no shortened list is returned.
    if (!item.is_string()) fail(key, "holds an item that is not a text");
    out.push_back(item.get<std::string>());
  }
  return out;
}

RecordReader RecordReader::child(const std::string& key) const {
  // With "levels[2]" as the place and "goal" as the key, errors of the child start with
  // "levels[2].goal". A field that is not an object throws in the constructor.
  return RecordReader(field(key), where_ + "." + key);
}

const nlohmann::json& recordList(const nlohmann::json& module, const std::string& name) {
  // An empty list is refused as well, so readRecords returns at least one record or throws.
  if (!module.is_array() || module.empty())
    throw platform::ContractError(name + ": not a non-empty list of records");
  return module;
}

}  // namespace vandrel
