/*
 * Fills a text template: setting a variable only stores its braced placeholder, and the text is
 * built afresh from the unchanged template on each read.
 */
#include "vandrel/i18n/I18nString.hpp"

#include "vandrel/core/NumberText.hpp"
#include "vandrel/util/StringUtil.hpp"

namespace vandrel {

void I18nString::setVariableValue(std::string_view name, std::string_view value) {
  variables_.setValue("{" + std::string(name) + "}", std::string(value));
}

void I18nString::setVariableValue(std::string_view name, double value) {
  setVariableValue(name, numberToText(value));
}

std::string I18nString::getString() const {
  std::string text = template_;
  // Replacements run in turn over the same text, so a value holding the placeholder of a variable
  // handled later has that filled in as well.
  for (const auto& [placeholder, value] : variables_.getValues())
    text = StringUtil::replace(text, placeholder, value).first;
  return StringUtil::replace(text, "$}", "}").first;
}

}  // namespace vandrel
