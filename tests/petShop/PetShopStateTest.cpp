/*
 * Checks how PetShopState loads, changes and stores the inventory file in the headless driver's
 * documents directory. A typical test writes a file, loads a state, then compares its getters, the
 * files on disk and the lines captured from the console. Each state is loaded before it is used,
 * and loading a second object after a store stands for the next launch. The fixture is created
 * anew for each test, while the debug setting and the file factories are replaced by the tests
 * that need them. Small helpers assemble inventory XML by hand, so that single values can be
 * spoiled.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "petShop/PetShopItemType.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/files.hpp"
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

// Reads from the source tree, not the resource directory. value() throws when there is no content,
// so an unreadable fixture fails the test instead of comparing against nothing.
std::string fixture(const char* name) {
  return vandrel::readWholeFile(fs::path(DOGRUN_SOURCE_DIR) / "tests/petShop/data" / name).content.value();
}

// The tests count on a documents directory that holds no inventory at the start. The console
// capture is declared before the driver, so it is set up first and outlives it.
class Inventory : public ::testing::Test {
 protected:
  fs::path file() const { return driver.documentsDir() / ".petShopState.xml"; }
  // The first file set aside has the plain name; later ones carry "-2", "-3" and so on, passed as
  // the suffix.
  fs::path aside(const char* suffix = "") const {
    return driver.documentsDir() / (std::string(".petShopState.xml.damaged") + suffix);
  }
  std::string read(const fs::path& p) const { return vandrel::readWholeFile(p).content.value_or("<none>"); }
  // Replaces the whole file, and binary mode keeps the bytes as given for the later comparisons.
  // The temporary stream closes at the end of the statement, so the content is on disk before a
  // state loads it.
  void write(const std::string& content) const { std::ofstream(file(), std::ios::binary) << content; }
  // The default is 0 stars, 5 teleports and everything locked except pet_jrt and theme_shanghai.
  // The ids are wrapped in std::string so that their text is compared, not their pointers.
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
  // Loading alone must not create the file; only a store does.
  EXPECT_FALSE(fs::exists(file()));
  // The numbers are pinned because the item tree's JSON holds them as plain integers in
  // "itemType".
  EXPECT_EQ(PetShopItemType::SECTION, 1);
  EXPECT_EQ(PetShopItemType::NON_CONSUMABLE, 2);
  EXPECT_EQ(PetShopItemType::CONSUMABLE, 3);
}

TEST_F(Inventory, DefaultFileIsByteExact) {
  PetShopState s;
  s.loadPetShopState();
  ASSERT_TRUE(s.storePetShopState());
  // Compares bytes, so a change in item order, table numbering or layout fails here even when the
  // values are the same. A deliberate change of the default needs the fixture updated as well.
  EXPECT_EQ(read(file()), fixture("petShopState.default.xml"));
}

TEST_F(Inventory, PurchasesReadBackAtTheNextStartUp) {
  {
    // The inner scope destroys this state before the next one loads, so the values checked
    // afterwards can only have come from the file.
    PetShopState s;
    s.loadPetShopState();
    s.addStars(120);
    s.setNonConsumableLocked({"pet_corgi", false});
    s.addStars(-100);
    s.addConsumables({"teleports", 3});
    // Sets the count outright, unlike addConsumables: 5 from the default plus 3 makes 8, and using
    // one leaves 7. The stars go from 0 to 120 and, after the purchase, to 20.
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
  // The shared pointer is the listener's identity: the same pointer has to be passed again to
  // remove it.
  const auto listener = std::make_shared<const std::function<void()>>([&] { ++notified; });
  const platform::Handle h = s.addStarsChangedListener(listener);
  // Adding 0 leaves the balance as it was and still notifies, so listeners cannot take a call as
  // proof of a different balance.
  s.addStars(0);
  EXPECT_EQ(notified, 1);
  s.addConsumables({"teleports", 5});
  s.setNonConsumableLocked({"pet_boxer", false});
  s.setConsumableCount({"teleports", 2});
  EXPECT_EQ(notified, 1);
  s.addStars(-3);  // a pack bought: the balance change notifies
  // The count goes from 1 to 3: one call for addStars(-3) and one for setStars(9). The three
  // changes to items before them added none.
  s.setStars(9);
  EXPECT_EQ(notified, 3);
  const platform::Handle twice = s.addStarsChangedListener(listener);
  // The listener is registered twice by now, and one removal ends both registrations, so the count
  // stays at 3 although both handles are still held.
  s.removeStarsChangedListener(listener);
  s.addStars(1);
  EXPECT_EQ(notified, 3);
}

TEST_F(Inventory, StarsListenerThatRemovesItselfAndAnotherDoesNoHarm) {
  PetShopState s;
  s.loadPetShopState();
  std::vector<std::string> calls;
  // Declared before the lambdas because the first one names both. They are captured by reference,
  // so it sees the values assigned later, and it does not own itself through a cycle of shared
  // pointers.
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
  // The first listener removes the second during the first notification, so the second is not
  // called even in that round. The second addStars finds no listener left.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

// An inventory file in the table format with the given items in its root table "T1" and the given further
// tables.
std::string inventoryFile(const std::string& rootItems, const std::string& tables = "") {
  // The arguments go in as raw XML without escaping, so callers must pass well-formed text.
  return "<persistence rootTableID=\"T1\"><table id=\"T1\">" + rootItems + "</table>" + tables + "</persistence>";
}

// With type "table" the value is the id of another table: item("pet_corgi", "T3", "table") makes
// pet_corgi's record the contents of the table "T3". Several items may refer to the same table.
std::string item(const std::string& key, const std::string& value, const std::string& type) {
  return "<item key=\"" + key + "\" keyType=\"string\" value=\"" + value + "\" valueType=\"" + type + "\"/>";
}

// A damaged file must not stop every launch: it is moved aside, the player is told on the error console
// (whatever `debug` says), and the default is used.
TEST_F(Inventory, DamagedFilesAreSetAside) {
  const std::string good = fixture("petShopState.default.xml");
  // A 10 MB tag of letters without "=", the shape that made the parser quadratic.
  const std::string huge = "<persistence rootTableID=\"T1\"><table " +
                           std::string(10'000'000, 'x');  // NOLINT(bugprone-string-constructor): meant
  const std::pair<const char*, std::string> cases[] = {
      {"cut off midway", good.substr(0, good.size() / 2)},
      {"not XML", "\x89PNG\r\n\x1a\n garbage"},
      {"only the declaration", "<?xml version=\"1.0\" encoding=\"us-ascii\"?>"},
      {"no root table", "<persistence rootTableID=\"T9\"><table id=\"T1\"/></persistence>"},
      {"10 MB of one damaged tag", huge},
  };
  // Turns debug off to prove that the notice does not depend on it. Passing nullopt after the loop
  // withdraws the override.
  AppController::setDebug(false);
  for (const auto& [name, content] : cases) {
    // Removes the previous case's copy; otherwise this one would be set aside under a name ending
    // in "-2" and the check below would read the wrong file.
    fs::remove(aside());
    write(content);
    console.clear();
    PetShopState s;
    s.loadPetShopState();
    expectDefault(s);
    EXPECT_FALSE(fs::exists(file())) << name;
    EXPECT_EQ(read(aside()), content) << name;
    // Exactly one line is expected, and the assertion is fatal because the next statement reads
    // element 0.
    ASSERT_EQ(console.lines().size(), 1u) << name;
    const std::string& notice = console.lines()[0];
    // rfind with position 0 tests for a prefix. The reason in the parentheses differs from case to
    // case, so only the text before and after it is compared.
    EXPECT_EQ(notice.rfind("Inventory file .petShopState.xml could not be read (", 0), 0u) << notice;
    EXPECT_NE(notice.find("); moved aside to .petShopState.xml.damaged; the default inventory is used."),
              std::string::npos)
        << notice;
    // After the damaged file has been moved aside, storing writes a complete default file under
    // the normal name.
    ASSERT_TRUE(s.storePetShopState());
    EXPECT_EQ(read(file()), good) << name;
  }
  AppController::setDebug(std::nullopt);
}

// Counts the bytes a real source gives.
class CountingSource final : public platform::FileSource {
 public:
  // Takes over the real source but only refers to the counter, which therefore has to outlive it.
  CountingSource(std::unique_ptr<platform::FileSource> real, std::size_t& count)
      : real_(std::move(real)), count_(count) {}
  // Adds only positive results, because 0 marks the end and a negative value an error. size()
  // passes straight through, so asking for the length does not count as reading.
  ssize_t read(char* buffer, std::size_t size) override {
    const ssize_t n = real_->read(buffer, size);
    if (n > 0) count_ += static_cast<std::size_t>(n);
    return n;
  }
  std::optional<std::size_t> size() override { return real_->size(); }

 private:
  std::unique_ptr<platform::FileSource> real_;
  std::size_t& count_;
};

TEST_F(Inventory, AFileFarAboveAnyInventoryIsMovedAsideUnread) {
  const std::string good = fixture("petShopState.default.xml");
  // A valid inventory followed by spaces, so its content gives no reason to refuse it. It exceeds
  // the limit by the length of the default file.
  const std::string huge = good + std::string(platform::Files::kMaxDocumentBytes, ' ');
  write(huge);
  std::size_t bytesRead = 0;
  driver.platform().files().setSourceFactory([&](const fs::path& p) -> std::unique_ptr<platform::FileSource> {
    auto real = platform::openFileSource(p);
    // Passes a null source on, so a file that cannot be opened still looks that way to the caller.
    return real ? std::make_unique<CountingSource>(std::move(real), bytesRead) : nullptr;
  });
  PetShopState s;
  s.loadPetShopState();
  expectDefault(s);
  // The length alone must decide; not a single byte may be read first. The file is still moved
  // aside whole, as the next check shows.
  EXPECT_EQ(bytesRead, 0u);
  EXPECT_EQ(read(aside()), huge);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("it is larger than 4 MB"), std::string::npos) << console.lines()[0];
}

// Well-formed, but its tree would cost many times the file: 100 000 empty tables of some 19 bytes each.
TEST_F(Inventory, AnInventoryOfFarDenserElementsThanAnyIsMovedAside) {
  const std::string good = fixture("petShopState.default.xml");
  std::string extra;
  for (int i = 0; i < 100'000; ++i) extra += "<table id=\"X" + std::to_string(i) + "\"/>";
  // Puts the extra tables before the closing tag, so the document stays well formed and its real
  // tables remain intact.
  const std::string crowded = std::string(good).insert(good.rfind("</persistence>"), extra);
  // Makes sure that density and not size is the reason for the refusal: the extra tables come to
  // 1,988,890 bytes.
  ASSERT_LT(crowded.size(), platform::Files::kMaxDocumentBytes);
  write(crowded);
  PetShopState s;
  s.loadPetShopState();
  expectDefault(s);
  EXPECT_EQ(read(aside()), crowded);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("far denser than any inventory"), std::string::npos) << console.lines()[0];
}

// Each round finds no inventory file left by the one before, because loading moved it away. The
// copies are deliberately kept between rounds: the oldest holds the plain name and later ones take
// the next free number.
TEST_F(Inventory, AFileMovedAsideNeverReplacesAnEarlierCopy) {
  const std::string contents[] = {"first <", "second <", "third <"};
  for (const auto& content : contents) {
    write(content);
    PetShopState s;
    s.loadPetShopState();
  }
  EXPECT_EQ(read(aside()), contents[0]);
  EXPECT_EQ(read(aside("-2")), contents[1]);
  EXPECT_EQ(read(aside("-3")), contents[2]);
}

// One odd value takes its default alone and is reported; the rest of the file is kept.
TEST_F(Inventory, OddValuesFallBackAloneAndTheRestIsKept) {
  // pet_corgi is unlocked through table "T3", the opposite of the default, so a value kept from
  // the file can be told apart from one filled in.
  const std::string kept = item("pet_corgi", "T3", "table");
  const std::string unlocked = "<table id=\"T3\">" + item("locked", "false", "boolean") + "</table>";
  // Three parts of the file vary per row. The root "T1" leads to "T2" with the dogs' records, and
  // to "T6", whose only entry leads to the teleports in "T5".
  struct Case {
    const char* name;
    std::string stars;      // the root's "stars" item
    std::string dogRecord;  // pet_boxer's record table "T4"
    std::string teleports;  // the "teleports" record table "T5"
    int expectedStars;
    bool expectedBoxerLocked;
    int expectedTeleports;
    const char* report;  // a part of the error console's line
  };
  const auto record = [](const std::string& items) { return items; };
  // Two kinds of odd value are told apart. One that is no whole number takes the default, so a
  // count of 0.5 becomes 5 and stars of 2.5 become 0. A whole number out of range is clamped to
  // the nearest end instead: 2147483648 becomes 2147483647 and -5 becomes 0.
  const Case cases[] = {
      {"fractional stars", item("stars", "2.5", "number"), item("locked", "false", "boolean"),
       item("count", "7", "number"), 0, false, 7, "\"stars\" is not a whole number"},
      {"stars a text", item("stars", "many", "string"), item("locked", "false", "boolean"),
       item("count", "7", "number"), 0, false, 7, "\"stars\" is not a whole number"},
      {"count NaN", item("stars", "40", "number"), item("locked", "false", "boolean"),
       item("count", "NaN", "number"), 40, false, 5,
       "\"consumables\" entry \"teleports\" \"count\" is missing"},  // the table reader stores no NaN
      {"count fractional", item("stars", "40", "number"), item("locked", "false", "boolean"),
       item("count", "0.5", "number"), 40, false, 5,
       "\"consumables\" entry \"teleports\" \"count\" is not a whole number"},
      {"locked a text", item("stars", "40", "number"), item("locked", "no", "string"),
       item("count", "7", "number"), 40, true, 7,
       "\"nonConsumables\" entry \"pet_boxer\" has no valid \"locked\""},
      {"stars beyond the counters", item("stars", "2147483648", "number"), item("locked", "false", "boolean"),
       item("count", "1e300", "number"), 2147483647, false, 2147483647,
       "\"stars\" is out of range; it was clamped to 2147483647"},
      {"negative values", item("stars", "-5", "number"), item("locked", "false", "boolean"),
       item("count", "-1", "number"), 0, false, 0, "\"stars\" is out of range; it was clamped to 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(aside());
    write(inventoryFile(c.stars + item("nonConsumables", "T2", "table") + item("consumables", "T6", "table"),
                        "<table id=\"T2\">" + kept + item("pet_boxer", "T4", "table") + "</table>" + unlocked +
                            "<table id=\"T4\">" + record(c.dogRecord) + "</table><table id=\"T5\">" + c.teleports +
                            "</table><table id=\"T6\">" + item("teleports", "T5", "table") + "</table>"));
    console.clear();
    PetShopState s;
    s.loadPetShopState();
    // One line covers the whole file, even in the last two rows, where both the stars and the
    // count are out of range.
    ASSERT_EQ(console.lines().size(), 1u);
    const std::string errors = console.lines()[0];
    // An odd value does not make the file a damaged one, so nothing is moved aside.
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_EQ(s.getStars(), c.expectedStars);
    EXPECT_EQ(s.isNonConsumableLocked("pet_boxer"), c.expectedBoxerLocked);
    EXPECT_EQ(s.getConsumableCount("teleports"), c.expectedTeleports);
    EXPECT_FALSE(s.isNonConsumableLocked("pet_corgi"));  // kept
    EXPECT_TRUE(s.isNonConsumableLocked("pet_collie"));  // from the default
    EXPECT_NE(errors.find(c.report), std::string::npos) << errors;
    EXPECT_EQ(errors.rfind("Inventory file .petShopState.xml: ", 0), 0u) << errors;

    // Written back, the file reads without a report.
    ASSERT_TRUE(s.storePetShopState());
    console.clear();
    PetShopState again;
    again.loadPetShopState();
    // The stored file holds the corrected values, so a problem is reported once and not at every
    // launch.
    EXPECT_TRUE(console.lines().empty());
    EXPECT_EQ(again.getStars(), c.expectedStars);
    EXPECT_EQ(again.getConsumableCount("teleports"), c.expectedTeleports);
  }
}

TEST_F(Inventory, ManyOddValuesAreReportedInOneShortLine) {
  std::string records;
  for (int i = 0; i < 20'000; ++i) {
    // All 20,000 records share table "T3", whose "locked" is a number and not a boolean, so each
    // of them counts as odd.
    records += item("pet_" + std::to_string(i), "T3", "table");
  }
  write(inventoryFile(
      item("stars", "7", "number") + item("nonConsumables", "T2", "table"),
      "<table id=\"T2\">" + records + "</table><table id=\"T3\">" + item("locked", "1", "number") + "</table>"));
  PetShopState s;
  s.loadPetShopState();
  EXPECT_EQ(s.getStars(), 7);
  EXPECT_FALSE(s.isNonConsumableLocked("pet_jrt"));  // the default's, for the ids the file lacks
  EXPECT_TRUE(s.isNonConsumableLocked("pet_7"));     // an odd record of an unknown id is left out
  ASSERT_EQ(console.lines().size(), 1u);
  // The line stays short however many problems there are. Of the 20,001 found, ten are spelled out
  // and the remaining 19,991 are only counted.
  EXPECT_LT(console.lines()[0].size(), 2000u);
  // 20 000 odd records and the missing "consumables"
  EXPECT_NE(console.lines()[0].find("; and 19991 more"), std::string::npos) << console.lines()[0];
}

TEST_F(Inventory, TheBalanceSaturatesAtTheLargestCount) {
  PetShopState s;
  s.loadPetShopState();
  s.setStars(PetShopState::kMaxCount);
  // One more than the largest int would overflow, so the sum has to stop at the limit. The
  // teleports below do the same, starting from 5.
  s.addStars(1);
  EXPECT_EQ(s.getStars(), 2147483647);
  s.addStars(std::numeric_limits<int>::max());
  EXPECT_EQ(s.getStars(), 2147483647);
  s.addConsumables({"teleports", std::numeric_limits<int>::max()});
  EXPECT_EQ(s.getConsumableCount("teleports"), 2147483647);
  ASSERT_TRUE(s.storePetShopState());
  // The number must be written with all its digits; a rounded or exponent form would not read back
  // as the same count.
  EXPECT_NE(read(file()).find("value=\"2147483647\""), std::string::npos);

  console.clear();
  PetShopState again;
  again.loadPetShopState();
  EXPECT_TRUE(console.lines().empty());  // not damaged, nothing reset
  EXPECT_EQ(again.getStars(), 2147483647);
  EXPECT_FALSE(again.isNonConsumableLocked("pet_jrt"));
  // Saturating loses nothing below the limit: subtracting the full amount gives exactly 0.
  again.addStars(-2147483647);
  EXPECT_EQ(again.getStars(), 0);
}

// A file of no bytes is treated like a missing one and not like a damaged one: the default applies
// and no copy is set aside.
TEST_F(Inventory, EmptyFileGivesTheDefaultQuietly) {
  write("");
  PetShopState s;
  s.loadPetShopState();
  expectDefault(s);
  EXPECT_FALSE(fs::exists(aside()));
}

// The fixture lacks some of the ids the default knows. Loading merges the two: values in the file
// win, and only absent entries come from the default.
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
  // Changes an id that the file did not have, to show that the merged inventory is what gets
  // stored and that the file's own 40 stars survive the rewrite.
  s.setNonConsumableLocked({"pet_collie", false});
  ASSERT_TRUE(s.storePetShopState());
  PetShopState again;
  again.loadPetShopState();
  EXPECT_FALSE(again.isNonConsumableLocked("pet_collie"));
  EXPECT_TRUE(again.isNonConsumableLocked("pet_boxer"));
  EXPECT_EQ(again.getStars(), 40);
}

// Reading an unknown id is harmless and gives the cautious answer, a count of 0 or locked. Writing
// one creates the entry, so 0 plus 2 makes 2.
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

// Breaks off the store in two ways, by a failed write and by the death of the process. In both
// cases the old file must survive byte for byte, which a store writing directly into it could not
// ensure.
TEST_F(Inventory, WriteCutOffMidwayKeepsTheOldInventory) {
  {
    PetShopState s;
    s.loadPetShopState();
    s.addStars(33);
    ASSERT_TRUE(s.storePetShopState());
  }
  const std::string before = read(file());
  for (bool kill : {false, true}) {
    driver.platform().files().setSinkFactory(testsupport::halfway(kill));
    PetShopState s;
    s.loadPetShopState();
    s.addStars(1000);
    if (kill) {
      // The statement runs in a child process, which SIGKILL ends in the middle of the write. This
      // process goes on and inspects the file that the child left behind.
      EXPECT_EXIT(s.storePetShopState(), ::testing::KilledBySignal(SIGKILL), "");
    } else {
      EXPECT_FALSE(s.storePetShopState());
    }
    EXPECT_EQ(read(file()), before);
  }
  driver.platform().files().setSinkFactory(nullptr);
  PetShopState s;
  s.loadPetShopState();
  // Neither round's 1000 stars reached the file, so the balance is still 33. What the broken
  // writes left behind does not disturb the next load either.
  EXPECT_EQ(s.getStars(), 33);
  EXPECT_FALSE(fs::exists(aside()));
}

}  // namespace
}  // namespace game
