// The shipped localized data: the locale table, and per language the setup and the achievement definitions,
// against the texts the game shows and the identifiers the settings give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Setup.hpp"
#include "platform/data_modules.hpp"
#include "platform/files.hpp"
#include "platform/sprite_sheet.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

// gtest builds a new fixture for each test, so each one reads the data through its own driver.
// Modules are fetched by their full name rather than through ResourceManager, whose fallback to
// the English folder would hide a missing German module.
class LocalizedData : public ::testing::Test {
 protected:
  const nlohmann::json& module(const std::string& name) { return driver.platform().data().require(name); }
  testsupport::HeadlessDriver driver;
};

TEST_F(LocalizedData, LocaleTable) {
  const auto& table = module("graphics_localized.localization");
  // A braced list of pairs that start with strings becomes a JSON object, so whole tables are
  // compared: an additional locale fails here just like a missing one.
  EXPECT_EQ(table["supportedLocales"], (nlohmann::json{{"en_GB", "en"}, {"en_US", "en"}}));
  EXPECT_EQ(table["supportedLanguages"], (nlohmann::json{{"en", "en"}, {"de", "de"}}));
  // Compared with the "en_GB" entry instead of a literal, which ties the default to whatever
  // folder British English uses.
  EXPECT_EQ(table["default"], table["supportedLocales"]["en_GB"]);
}

TEST_F(LocalizedData, AlertTextsAndButtonOrder) {
  struct Row {
    const char* lang;
    const char* key;
    const char* title;
    const char* text;
    // The order matters, because alert buttons are pressed by position, counted from 1. With
    // {"No", "Yes"} the Facebook tests use press(2) to retry and press(1) to give up, so swapping
    // the two in the data would reverse their meaning.
    std::vector<std::string> buttons;
  };
  const std::vector<Row> rows = {
      {"en",
       "rateMe",
       "Like the app?",
       "If you want us to make the game even better, you can support it.",
       {"Rate me!", "Close", "Maybe later"}},
      {"de",
       "rateMe",
       "Gefällt Ihnen die App?",
       "Wollen Sie, dass wir das Spiel noch besser machen? Unerstützen Sie sie.",
       {"Bewerte mich!", "Schließen", "Später vielleicht"}},
      {"en", "fbLoginFailed", "Login failure", "Couldn't login to Facebook. Try again?", {"No", "Yes"}},
      {"de",
       "fbLoginFailed",
       "Loginfehler",
       "Konnte sich bei Facebook nicht einloggen. Noch mal versuchen?",
       {"Nein", "Ja"}},
      {"en", "fbPostScoreSuccess", "Success", "The score has been posted on your wall.", {"OK"}},
      {"de", "fbPostScoreSuccess", "Erfolg", "Ihr Ergebnis wurde auf Ihre Pinnwand gepostet.", {"OK"}},
      {"en", "fbPostScoreFailed", "Posting failure", "Failed to post score. Try again?", {"No", "Yes"}},
      {"de",
       "fbPostScoreFailed",
       "Fehler beim Posten",
       "Das Posten Ihres Ergebnises ist nicht erfolgt. Noch einmal versuchen?",
       {"Nein", "Ja"}},
  };
  for (const Row& r : rows) {
    // Adds language and key, such as "de rateMe", to a failure message, since the rows share the
    // same three expectations.
    SCOPED_TRACE(std::string(r.lang) + " " + r.key);
    const auto& m = module(std::string("graphics_localized.") + r.lang + ".setup")["messages"][r.key];
    EXPECT_EQ(m["title"], r.title);
    EXPECT_EQ(m["text"], r.text);
    EXPECT_EQ(m["buttons"].get<std::vector<std::string>>(), r.buttons);
  }
}

TEST_F(LocalizedData, PostTemplateStoreTitlesAndAddresses) {
  const auto& en = module("graphics_localized.en.setup");
  const auto& de = module("graphics_localized.de.setup");
  // The "<score>" marker must survive translation, because the score post replaces it with the
  // number; a message without it would be sent unchanged.
  EXPECT_EQ(en["facebook_feed_post_params"]["message"], "I just ran <score> meters with my dog!");
  EXPECT_EQ(de["facebook_feed_post_params"]["message"], "Ich bin gerade <score> Meter mit meinem Hund gelaufen!");
  EXPECT_EQ(en["facebook_feed_post_params"]["description"],
            "Get your own app for free and try to beat your friend. ;-)");
  EXPECT_EQ(de["facebook_feed_post_params"]["description"],
            "Holen Sie sich umsonst Ihre eigene App und versuchen Sie Ihre Freunde zu besiegen. ;-)");
  // Looping over pointers avoids copying the two JSON tables.
  for (const auto* setup : {&en, &de}) {
    const auto& post = (*setup)["facebook_feed_post_params"];
    EXPECT_EQ(post["name"], "Velmora");
    // Here the type is enough: the values may change without breaking the test, but they have to
    // stay strings.
    for (const char* key : {"picture", "link", "caption"}) EXPECT_TRUE(post[key].is_string()) << key;
    for (const char* key : {"appStoreUrl", "androidMarketUrl"}) {
      EXPECT_EQ((*setup)[key].get<std::string>().rfind("https://", 0), 0U) << key;
    }
    for (const char* id : {"themes", "pets", "extras"}) EXPECT_TRUE((*setup)["store"][id]["title"].is_string());
  }
  EXPECT_EQ(en["store"]["extra_teleport5"]["title"], "5 teleports");
  EXPECT_EQ(en["store"]["extra_teleport20"]["title"], "20 teleports");
  EXPECT_EQ(en["store"]["extra_teleport100"]["title"], "100 teleports");
  EXPECT_EQ(de["store"]["extra_teleport5"]["title"], "5 Teleporten");
  EXPECT_EQ(de["store"]["extra_teleport20"]["title"], "20 Teleporten");
  EXPECT_EQ(de["store"]["extra_teleport100"]["title"], "100 Teleporten");
}

TEST_F(LocalizedData, BothLanguagesDefineTheSameNineteenAchievementsWithIconsOfTheSheet) {
  // The qualification is needed: ::testing::Test has a private member named Setup, there to catch
  // a misspelt SetUp, and inside a test body it would hide the type.
  const game::Setup settings = setup();
  const auto& en = module("graphics_localized.en.achievements_def");
  const auto& de = module("graphics_localized.de.achievements_def");
  // Collects the frame names of both sheets in one set, so the icon check below accepts a name
  // found in either of them.
  std::set<std::string> frames;
  for (const char* sheet : {"graphics.achievements.ss_achievements", "graphics.achievements.ss_achievements@2"}) {
    for (const auto& f : platform::spriteSheetDataFromJson(module(sheet)).frames) frames.insert(f.name);
  }
  // Sizes and lookups work together. With 19 keys, 19 entries per language and a hit for each key,
  // neither language can hold an entry the other lacks, provided the identifiers differ.
  ASSERT_EQ(achievementIdKeys().size(), 19U);
  EXPECT_EQ(en.size(), 19U);
  EXPECT_EQ(de.size(), 19U);
  for (const auto& key : achievementIdKeys()) {
    SCOPED_TRACE(key);
    const std::string& id = settings.gameNetworkId(key);
    // These stop the test before the lookups below, because operator[] on a const nlohmann::json
    // requires the key to exist.
    ASSERT_TRUE(en.contains(id));
    ASSERT_TRUE(de.contains(id));
    // Icon and limit do not depend on the language, so a change to one table has to be made in the
    // other as well; titles are free to differ.
    EXPECT_EQ(en[id]["icon"], de[id]["icon"]);
    EXPECT_EQ(en[id]["limit"], de[id]["limit"]);
    EXPECT_TRUE(frames.count(en[id]["icon"].get<std::string>()));
    EXPECT_FALSE(en[id]["title"].get<std::string>().empty());
  }
  const std::string longJump = settings.gameNetworkId("achievement_long_jump");
  // The same 3.5 at which the jump length checks of GameNetworkController start to return true.
  EXPECT_EQ(en[longJump]["limit"], 3.5);
  EXPECT_EQ(en[longJump]["title"], "I believe I can fly");
  EXPECT_EQ(de[longJump]["title"], "Ich glaube, ich kann fliegen");
  const std::string tenHours = settings.gameNetworkId("achievement_play_time_10_h");
  EXPECT_EQ(en[tenHours]["icon"], "achievement17.png");
  // Play time is limited in milliseconds: 10 h × 3,600,000 ms = 36,000,000.
  EXPECT_EQ(en[tenHours]["limit"], 36000000);
  EXPECT_EQ(de[tenHours]["title"], "Das schaff ich doch mit Links!");
  const std::string d250 = settings.gameNetworkId("achievement_distance_250");
  EXPECT_EQ(en[d250]["icon"], "achievement11.png");
  EXPECT_EQ(en[d250]["title"], "250 meters covered");
  EXPECT_EQ(de[d250]["title"], "250 Meter zurückgelegt");
}

// A German size row may exist without a German picture, since ResourceManager then takes the
// English file at the German size. A row with a file in neither folder would end as a placeholder
// on the screen.
TEST_F(LocalizedData, EveryGermanRowHasAFileInOneOfTheFolders) {
  const auto& files = driver.platform().files();
  const auto& de = module("graphics_localized.de.graphics.metadata")["images"];
  const auto& en = module("graphics_localized.en.graphics.metadata")["images"];
  // The dialog background is listed in English alone, which makes it the sample for the fallback
  // in the ResourceManager tests; a German row for it would change what they exercise.
  EXPECT_FALSE(de.contains("graphics/commonDialog/dialog.png"));
  EXPECT_EQ(en["graphics/commonDialog/dialog.png"], (nlohmann::json{{"width", 313}, {"height", 192}}));
  for (const auto& [path, row] : de.items()) {
    SCOPED_TRACE(path);
    // Tries the two folders in the order ResourceManager uses, the language's own first and then
    // English.
    EXPECT_TRUE(files.exists(files.resourcePath("graphics_localized/de/" + path)) ||
                files.exists(files.resourcePath("graphics_localized/en/" + path)));
  }
}

}  // namespace
}  // namespace game
