#pragma once
#include <filesystem>
#include <optional>

#include "vandrel/core/Scalar.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

using ScalarDictionary = Dictionary<Scalar, Scalar>;

class IDictionaryPersist {
 public:
  virtual ~IDictionaryPersist() = default;
  // Nothing when the file cannot be opened.
  virtual std::optional<ScalarDictionary> loadDictionary(const std::filesystem::path& path) = 0;
  // True when written.
  virtual bool saveDictionary(const std::filesystem::path& path, const ScalarDictionary& dictionary) = 0;
};

}  // namespace vandrel
