/*
 * Stores a dictionary as text with one line per entry and reads it back. Saving builds the
 * complete text first and goes to the file only if every entry can be stored. Loading reads the
 * whole file and then splits it in memory, so a failed read gives nothing rather than part of the
 * entries. Both directions use the same separator, so a file must be loaded with the one it was
 * saved with.
 */
#include "vandrel/io/SimpleDictionaryPersist.hpp"

#include "platform/contract_error.hpp"
#include "platform/files.hpp"
#include "vandrel/io/FileRead.hpp"

namespace vandrel {

SimpleDictionaryPersist::SimpleDictionaryPersist(std::string separator) : separator_(std::move(separator)) {
  // An empty separator would be found at the start of a line and at once found again, so fromText
  // would skip every line.
  if (separator_.empty()) throw platform::ContractError("SimpleDictionaryPersist: oddelovac nesmi byt prazdny.");
}

std::optional<ScalarDictionary> SimpleDictionaryPersist::loadDictionary(const std::filesystem::path& path) {
  const FileRead read = readWholeFile(path);
  if (!read.content) return std::nullopt;
  return fromText(*read.content);
}

bool SimpleDictionaryPersist::saveDictionary(const std::filesystem::path& path,
                                             const ScalarDictionary& dictionary) {
  const std::optional<std::string> text = toText(dictionary);
  return text && platform::writeFileAtomic(path, *text);
}

ScalarDictionary SimpleDictionaryPersist::fromText(std::string_view text) const {
  ScalarDictionary dictionary;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line feed still counts.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find(separator_);
    if (first == std::string_view::npos) continue;
    const std::size_t valueStart = first + separator_.size();
    // With "=" as the separator, "a=1" is an entry, while "a" and "a=b=c" are skipped without an
    // error.
    if (line.find(separator_, valueStart) != std::string_view::npos) continue;
    // When a key comes up twice, the later line wins.
    dictionary.setValue(Scalar(line.substr(0, first)), typedValue(line.substr(valueStart)));
  }
  return dictionary;
}

std::optional<std::string> SimpleDictionaryPersist::toText(const ScalarDictionary& dictionary) const {
  std::string out;
  for (const auto& [key, value] : dictionary.getValues()) {
    const std::string k = key.toText();
    const std::string v = value.toText();
    // The test runs on the text forms, so numbers and booleans are held to it too.
    for (const std::string* part : {&k, &v}) {
      if (part->find(separator_) != std::string::npos || part->find('\n') != std::string::npos)
        return std::nullopt;
    }
    out += k;
    out += separator_;
    out += v;
    out += '\n';
  }
  return out;
}

}  // namespace vandrel
