// The player is told, in the chosen language, when their progress cannot be read or could not be saved.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/alerts.hpp"
#include "platform/base64.hpp"
#include "platform/files.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/io/FileRead.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// A single capture spans the whole test, so lines from earlier cases stay in it; the check at the
// end of each case therefore searches for its line instead of counting lines.
class ProgressAlerts : public ::testing::Test {
 protected:
  void TearDown() override { AppController::reset(); }
  vandrel::ScopedConsoleCapture console;
};

TEST_F(ProgressAlerts, AreShownOnceInTheChosenLanguage) {
  struct Case {
    const char* language;
    bool readFails;  // else every write fails
    platform::AlertRecord alert;
  };
  const Case cases[] = {
      {"en",
       true,
       {"Reading failure",
        "Your saved progress could not be read. It will not be saved until it can be read again.",
        {"OK"}}},
      {"de",
       true,
       {"Fehler beim Lesen",
        "Ihr gespeicherter Spielstand konnte nicht gelesen werden. Er wird erst wieder gespeichert, wenn er "
        "gelesen werden kann.",
        {"OK"}}},
      {"en",
       false,
       {"Saving failure", "Failed to save your progress. The game will try again at the next save.", {"OK"}}},
      {"de",
       false,
       {"Fehler beim Speichern",
        "Ihr Spielstand konnte nicht gespeichert werden. Beim nächsten Speichern wird es erneut versucht.",
        {"OK"}}},
  };
  const std::string inventory = "<persistence rootTableID=\"T1\"><table id=\"T1\"/></persistence>";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.readFails ? " read" : " save"));
    AppController::reset();
    testsupport::DriverOptions options;
    // The language is the last field of the session line, so a line ending in ";de" starts the
    // game in German with no menu step. The inventory file is there too, giving the read case
    // something to fail on and both cases a content to compare afterwards.
    options.documents = {
        {".session.dat",
         platform::base64Encode(std::string("0;0;0;0;0;;;1;jack_russell;shanghai;1;0;") + c.language)},
        {std::string(kPetShopStateFileName), inventory}};
    testsupport::HeadlessDriver driver(options);
    platform::Files& files = driver.platform().files();
    if (c.readFails) {
      // Only the inventory fails to open. The session file still goes through the ordinary source,
      // because without its language field the alert could not appear in the chosen language.
      files.setSourceFactory([](const fs::path& p) -> std::unique_ptr<platform::FileSource> {
        if (p.filename() != kPetShopStateFileName) return platform::openFileSource(p);
        errno = EACCES;
        return nullptr;
      });
    } else {
      // No path is looked at, so each write fails. errno is set before the null return because the
      // console line expected below ends in the system's text for it, here "No space left on
      // device".
      files.setSinkFactory([](const fs::path&) -> std::unique_ptr<platform::FileSink> {
        errno = ENOSPC;
        return nullptr;
      });
    }
    // The factories have to be in place before start-up, so that its first reads and writes
    // already meet them.
    AppController::appInit();
    driver.runFrames(3);
    AppController::petShopState->addStars(50);
    AppController::petShopState->storePetShopState();
    driver.exitApp();

    // Filtering by title keeps unrelated alerts out. Comparing with a list of one then checks the
    // wording and the buttons, and also that the store and the exit together told the player once.
    std::vector<platform::AlertRecord> told;
    for (const auto& a : driver.platform().alerts().shown()) {
      if (a.title == c.alert.title) told.push_back(a);
    }
    EXPECT_EQ(told, std::vector<platform::AlertRecord>{c.alert});
    // The player's inventory is never written over.
    EXPECT_EQ(vandrel::readWholeFile(driver.documentsDir() / std::string(kPetShopStateFileName)).content,
              inventory);
    const std::string path = (driver.documentsDir() / std::string(kPetShopStateFileName)).string();
    const std::string line = path + (c.readFails ? ": Permission denied" : ": No space left on device");
    EXPECT_NE(std::find(console.lines().begin(), console.lines().end(), line), console.lines().end()) << line;
  }
}

}  // namespace
}  // namespace game
