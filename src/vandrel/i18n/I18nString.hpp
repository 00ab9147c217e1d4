#pragma once
// A text template with named variables: every "{name}" is replaced by the variable's value, then every "$}"
// by "}", so "{count$}" writes "{count}" whatever the variables hold.
#include <string>
#include <string_view>

#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class I18nString final {
 public:
  explicit I18nString(std::string templateText) : template_(std::move(templateText)) {}

  // A second call for a name replaces its value. Numbers go in in the number text form.
  void setVariableValue(std::string_view name, std::string_view value);
  void setVariableValue(std::string_view name, double value);
  [[nodiscard]] std::string getString() const;
  explicit operator std::string() const { return getString(); }

 private:
  std::string template_;
  Dictionary<std::string, std::string> variables_;  // "{name}" -> value
};

}  // namespace vandrel
