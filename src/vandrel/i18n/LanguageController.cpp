/*
 * Keeps texts and display names under the same ids in two dictionaries, and answers lookups
 * through a shared pointer to the current texts, which only switchDictionary sets.
 */
#include "vandrel/i18n/LanguageController.hpp"

#include <utility>

namespace vandrel {

void LanguageController::addDictionary(const std::string& id, const std::string& name,
                                       std::shared_ptr<const Texts> dictionary) {
  dictionaries_.setValue(id, std::move(dictionary));
  names_.setValue(id, name);
  // Filing the sole language again also passes this test, so current_ then moves on to the new
  // texts.
  if (dictionaries_.getValuesCount() == 1) switchDictionary(id);
}

void LanguageController::switchDictionary(const std::string& id) {
  currentId_ = id;
  // The id is kept even with nothing filed under it; the null pointer then makes getValue answer
  // with its fallback.
  current_ = dictionaries_.getValue(id, nullptr);
}

Scalar LanguageController::getValue(const Scalar& key, const Scalar& fallback) const {
  if (!current_) return fallback;
  return current_->getValue(key, fallback);
}

std::vector<Language> LanguageController::getSupportedLanguages() const {
  std::vector<Language> languages;
  for (const auto& [id, name] : names_.getValues()) languages.push_back({id, name});
  return languages;
}

}  // namespace vandrel
