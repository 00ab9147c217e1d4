#pragma once
// A dictionary as lines of key, separator and value. Values read back typed ("true", "false" and numbers
// become booleans and numbers); keys read back as texts.
#include <string>
#include <string_view>

#include "vandrel/io/IDictionaryPersist.hpp"

namespace vandrel {

class SimpleDictionaryPersist final : public IDictionaryPersist {
 public:
  // The separator is found literally; an empty one is a contract error.
  explicit SimpleDictionaryPersist(std::string separator = "=");

  std::optional<ScalarDictionary> loadDictionary(const std::filesystem::path& path) override;
  // A key or value whose text holds the separator or a line feed would not read back as itself (a line feed
  // would even make a line of its own): such a dictionary is not saved and the result is false, the old file
  // intact. The file is replaced through the atomic write.
  bool saveDictionary(const std::filesystem::path& path, const ScalarDictionary& dictionary) override;

  // The dictionary the text of a file holds: each line (up to a line feed, which is removed) that falls into
  // exactly two fields at the separator.
  [[nodiscard]] ScalarDictionary fromText(std::string_view text) const;
  // The file text, or nothing when an entry cannot be stored (see saveDictionary).
  [[nodiscard]] std::optional<std::string> toText(const ScalarDictionary& dictionary) const;

 private:
  std::string separator_;
};

}  // namespace vandrel
