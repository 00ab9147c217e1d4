#pragma once
// One dictionary of texts per language, one of them current, answering lookups. Dictionaries are those the
// dictionary files give (typed keys and values).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vandrel/core/Scalar.hpp"
#include "vandrel/i18n/Language.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class LanguageController final {
 public:
  using Texts = Dictionary<Scalar, Scalar>;

  // Files the dictionary and display name under the id, replacing what it held; the first language filed
  // becomes the current one.
  void addDictionary(const std::string& id, const std::string& name, std::shared_ptr<const Texts> dictionary);
  // The id becomes current; an id with nothing filed leaves no current dictionary.
  void switchDictionary(const std::string& id);
  // The default without a current dictionary or when it lacks the key.
  [[nodiscard]] Scalar getValue(const Scalar& key, const Scalar& fallback) const;
  // One record per filed language, in the order they were first filed.
  [[nodiscard]] std::vector<Language> getSupportedLanguages() const;
  [[nodiscard]] const std::optional<std::string>& currentLanguage() const { return currentId_; }

 private:
  Dictionary<std::string, std::shared_ptr<const Texts>> dictionaries_;
  Dictionary<std::string, std::string> names_;
  std::optional<std::string> currentId_;
  std::shared_ptr<const Texts> current_;
};

}  // namespace vandrel
