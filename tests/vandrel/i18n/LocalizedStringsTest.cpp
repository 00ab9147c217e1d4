/*
 * Checks text templates with named variables, and a controller that looks keys up in whichever
 * registered dictionary is current. Both show a gap instead of hiding it: a variable without a
 * value stays in the text in its braces, and a key that is not found gives the caller's default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vandrel/i18n/I18nString.hpp"
#include "vandrel/i18n/Language.hpp"
#include "vandrel/i18n/LanguageController.hpp"

namespace vandrel {
namespace {

TEST(I18nString, FillsItsVariables) {
  // The {count$} form prints as {count} before and after count gets a value, so it is the way to
  // write literal braces in a template.
  I18nString text("Score {score} of {max}, {score} again; {count$} stays");
  EXPECT_EQ(text.getString(), "Score {score} of {max}, {score} again; {count} stays");
  text.setVariableValue("score", 5);
  text.setVariableValue("max", "ten");
  text.setVariableValue("max", 10);  // the last value counts
  text.setVariableValue("count", 3);
  EXPECT_EQ(text.getString(), "Score 5 of 10, 5 again; {count} stays");
  EXPECT_EQ(static_cast<std::string>(text), text.getString());
  I18nString fraction("{v}");
  fraction.setVariableValue("v", 0.1);
  EXPECT_EQ(fraction.getString(), "0.1");
}

TEST(LanguageController, FirstDictionaryIsCurrentUntilSwitched) {
  auto en = std::make_shared<LanguageController::Texts>();
  en->setValue("hello", "Hello");
  auto de = std::make_shared<LanguageController::Texts>();
  de->setValue("hello", "Hallo");
  LanguageController languages;
  EXPECT_EQ(languages.getValue("hello", "?"), Scalar("?"));
  languages.addDictionary("en", "English", en);
  languages.addDictionary("de", "Deutsch", de);
  EXPECT_EQ(languages.getValue("hello", "?"), Scalar("Hello"));
  EXPECT_EQ(languages.getValue("missing", "?"), Scalar("?"));
  languages.switchDictionary("de");
  EXPECT_EQ(languages.getValue("hello", "?"), Scalar("Hallo"));
  // No dictionary was added as "fr", yet the switch takes effect: the next lookup gives the
  // default and does not stay with German.
  languages.switchDictionary("fr");
  EXPECT_EQ(languages.getValue("hello", "?"), Scalar("?"));
  EXPECT_EQ(languages.getSupportedLanguages(), (std::vector<Language>{{"en", "English"}, {"de", "Deutsch"}}));
  EXPECT_EQ(Language{}, (Language{std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace vandrel
