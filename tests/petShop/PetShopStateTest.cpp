#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "petShop/PetShopItemType.hpp"
#include "petShop/PetShopState.hpp"
#include "support/failing_file_sink.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/io/FileRead.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

const char* const kDogs[] = {"pet_jrt", "pet_corgi", "pet_collie", "pet_boxer"};
const char* const kThemes[] = {"theme_shanghai", "theme_medieval", "theme_mountains",
                               "theme_night",    "theme_space",    "theme_train"};

std::string fixture(const char* name) {
  return vandrel::readWholeFile(fs::path(DOGRUN_SOURCE_DIR) / "tests/petShop/data" / name).content.value();
}

class Inventory : public ::testing::Test {
 protected:
  fs::path file() const { return driver.documentsDir() / ".petShopState.xml"; }
  fs::path aside() const { return driver.documentsDir() / ".petShopState.xml.damaged"; }
  std::string read(const fs::path& p) const { return vandrel::readWholeFile(p).content.value_or("<none>"); }
  void write(const std::string& content) const { std::ofstream(file(), std::ios::binary) << content; }
  void expectDefault(const PetShopState& s) const {
    EXPECT_EQ(s.getStars(), 0);
    EXPECT_EQ(s.getConsumableCount("teleports"), 5);
    for (const char* id : kDogs) EXPECT_EQ(s.isNonConsumableLocked(id), std::string(id) != "pet_jrt") << id;
    for (const char* id : kThemes)
      EXPECT_EQ(s.isNonConsumableLocked(id), std::string(id) != "theme_shanghai") << id;
  }

  vandrel::ScopedConsoleCapture console;
  testsupport::HeadlessDriver driver;
};

TEST_F(Inventory, FirstStartUpWithoutAFileGivesTheDefault) {
  PetShopState s;
  s.loadPetShopState();
  expectDefault(s);
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(PetShopItemType::SECTION + PetShopItemType::NON_CONSUMABLE, PetShopItemType::CONSUMABLE);
}

TEST_F(Inventory, DefaultFileIsByteExact) {
  PetShopState s;
  s.loadPetShopState();
  ASSERT_TRUE(s.storePetShopState());
  EXPECT_EQ(read(file()), fixture("petShopState.default.xml"));
}

TEST_F(Inventory, PurchasesReadBackAtTheNextStartUp) {
  {
    PetShopState s;
    s.loadPetShopState();
    s.addStars(120);
    s.setNonConsumableLocked({"pet_corgi", false});
    s.addStars(-100);
    s.addConsumables({"teleports", 3});
    s.setConsumableCount({"teleports", s.getConsumableCount("teleports") - 1});
    ASSERT_TRUE(s.storePetShopState());
  }
  PetShopState again;
  again.loadPetShopState();
  EXPECT_EQ(again.getStars(), 20);
  EXPECT_FALSE(again.isNonConsumableLocked("pet_corgi"));
  EXPECT_TRUE(again.isNonConsumableLocked("pet_boxer"));
  EXPECT_EQ(again.getConsumableCount("teleports"), 7);
}

TEST_F(Inventory, OnlyBalanceChangesNotify) {
  PetShopState s;
  s.loadPetShopState();
  int notified = 0;
  const auto listener = std::make_shared<const std::function<void()>>([&] { ++notified; });
  const platform::Handle h = s.addStarsChangedListener(listener);
  s.addStars(0);
  EXPECT_EQ(notified, 1);
  s.addConsumables({"teleports", 5});
  s.setNonConsumableLocked({"pet_boxer", false});
  s.setConsumableCount({"teleports", 2});
  EXPECT_EQ(notified, 1);
  s.addStars(-3);  // a pack bought: the balance change notifies
  s.setStars(9);
  EXPECT_EQ(notified, 3);
  const platform::Handle twice = s.addStarsChangedListener(listener);
  s.removeStarsChangedListener(listener);
  s.addStars(1);
  EXPECT_EQ(notified, 3);
}

TEST_F(Inventory, StarsListenerThatRemovesItselfAndAnotherDoesNoHarm) {
  PetShopState s;
  s.loadPetShopState();
  std::vector<std::string> calls;
  std::shared_ptr<const std::function<void()>> first, second;
  first = std::make_shared<const std::function<void()>>([&] {
    calls.push_back("first");
    s.removeStarsChangedListener(first);
    s.removeStarsChangedListener(second);
  });
  second = std::make_shared<const std::function<void()>>([&] { calls.push_back("second"); });
  const platform::Handle h1 = s.addStarsChangedListener(first);
  const platform::Handle h2 = s.addStarsChangedListener(second);
  s.addStars(1);
  s.addStars(1);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

// A damaged file must not stop every launch: it is moved aside, logged, and the default is used.
TEST_F(Inventory, DamagedFilesAreSetAside) {
  const std::string good = fixture("petShopState.default.xml");
  const std::pair<const char*, std::string> cases[] = {
      {"cut off midway", good.substr(0, good.size() / 2)},
      {"not XML", "\x89PNG\r\n\x1a\n garbage"},
      {"only the declaration", "<?xml version=\"1.0\" encoding=\"us-ascii\"?>"},
      {"no root table", "<persistence rootTableID=\"T9\"><table id=\"T1\"/></persistence>"},
      {"stars not a number",
       "<persistence rootTableID=\"T1\"><table id=\"T1\">"
       "<item key=\"stars\" keyType=\"string\" value=\"many\" valueType=\"string\"/></table></persistence>"},
      {"locked not a boolean",
       "<persistence rootTableID=\"T1\"><table id=\"T1\">"
       "<item key=\"stars\" keyType=\"string\" value=\"3\" valueType=\"number\"/>"
       "<item key=\"nonConsumables\" keyType=\"string\" value=\"T2\" valueType=\"table\"/>"
       "<item key=\"consumables\" keyType=\"string\" value=\"T2\" valueType=\"table\"/></table>"
       "<table id=\"T2\"><item key=\"pet_jrt\" keyType=\"string\" value=\"no\" valueType=\"string\"/></table>"
       "</persistence>"},
  };
  AppController::setDebug(true);
  for (const auto& [name, content] : cases) {
    fs::remove(aside());
    write(content);
    console.clear();
    PetShopState s;
    s.loadPetShopState();
    expectDefault(s);
    EXPECT_FALSE(fs::exists(file())) << name;
    EXPECT_EQ(read(aside()), content) << name;
    ASSERT_EQ(console.lines().size(), 1u) << name;
    EXPECT_EQ(console.lines()[0].rfind("> Inventory file .petShopState.xml could not be read (", 0), 0u)
        << console.lines()[0];
    ASSERT_TRUE(s.storePetShopState());
    EXPECT_EQ(read(file()), good) << name;
  }
  AppController::setDebug(std::nullopt);
}

TEST_F(Inventory, EmptyFileGivesTheDefaultQuietly) {
  write("");
  PetShopState s;
  s.loadPetShopState();
  expectDefault(s);
  EXPECT_FALSE(fs::exists(aside()));
}

TEST_F(Inventory, OlderFileTakesMissingIdsFromTheDefault) {
  write(fixture("petShopState.older.xml"));
  PetShopState s;
  s.loadPetShopState();
  EXPECT_FALSE(fs::exists(aside()));
  EXPECT_EQ(s.getStars(), 40);
  EXPECT_FALSE(s.isNonConsumableLocked("pet_corgi"));  // from the file
  EXPECT_TRUE(s.isNonConsumableLocked("theme_medieval"));
  EXPECT_TRUE(s.isNonConsumableLocked("pet_collie"));  // from the default
  EXPECT_TRUE(s.isNonConsumableLocked("theme_train"));
  EXPECT_EQ(s.getConsumableCount("teleports"), 5);
  s.setNonConsumableLocked({"pet_collie", false});
  ASSERT_TRUE(s.storePetShopState());
  PetShopState again;
  again.loadPetShopState();
  EXPECT_FALSE(again.isNonConsumableLocked("pet_collie"));
  EXPECT_TRUE(again.isNonConsumableLocked("pet_boxer"));
  EXPECT_EQ(again.getStars(), 40);
}

TEST_F(Inventory, UnknownIds) {
  PetShopState s;
  s.loadPetShopState();
  EXPECT_EQ(s.getConsumableCount("magnets"), 0);
  EXPECT_TRUE(s.isNonConsumableLocked("pet_unknown"));
  s.addConsumables({"magnets", 2});
  s.setNonConsumableLocked({"pet_unknown", false});
  EXPECT_EQ(s.getConsumableCount("magnets"), 2);
  EXPECT_FALSE(s.isNonConsumableLocked("pet_unknown"));
}

TEST_F(Inventory, WriteCutOffMidwayKeepsTheOldInventory) {
  {
    PetShopState s;
    s.loadPetShopState();
    s.addStars(33);
    ASSERT_TRUE(s.storePetShopState());
  }
  const std::string before = read(file());
  for (bool kill : {false, true}) {
    PetShopState s(file(), testsupport::halfway(kill));
    s.loadPetShopState();
    s.addStars(1000);
    if (kill) {
      EXPECT_EXIT(s.storePetShopState(), ::testing::KilledBySignal(SIGKILL), "");
    } else {
      EXPECT_FALSE(s.storePetShopState());
    }
    EXPECT_EQ(read(file()), before);
  }
  PetShopState s;
  s.loadPetShopState();
  EXPECT_EQ(s.getStars(), 33);
  EXPECT_FALSE(fs::exists(aside()));
}

}  // namespace
}  // namespace game
