/*
 * Runs Session against a real documents folder: loading .session.dat at start-up, storing it, and
 * keeping the player's record when the file is damaged or a write breaks off. initSession() fills
 * static fields from the file and storeSession() writes them back as one base64 line. The tests
 * therefore put raw bytes in the file, start, and read the file again. As the fields outlive a
 * test, the fixture resets them on both sides.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "platform/base64.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "support/failing_file_sink.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/io/FileRead.hpp"

namespace game {
namespace {

// The driver is a member, so it exists before SetUp() and until after TearDown(). Debug is
// switched off because the field lines it logs would upset the tests that count console lines.
class SessionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Session::reset();
    AppController::setDebug(false);
  }
  void TearDown() override {
    Session::reset();
    AppController::setDebug(std::nullopt);
  }
  std::string fileContent() const {
    return vandrel::readWholeFile(driver.documentsDir() / ".session.dat").content.value_or("<none>");
  }
  // Binary mode keeps line ends exactly as the test gives them. The temporary stream closes at the
  // end of the statement, so the bytes are written before the next read.
  void writeFile(const std::string& content) const {
    std::ofstream(driver.documentsDir() / ".session.dat", std::ios::binary) << content;
  }

  testsupport::HeadlessDriver driver;
};

TEST_F(SessionFile, FirstStartUpOnAFreshInstallation) {
  Session::initSession();
  Session::incrementLaunchesCounter();
  EXPECT_EQ(Session::launchesCounter, 1);
  EXPECT_EQ(Session::selectedDog, "jack_russell");
  EXPECT_EQ(Session::selectedTheme, "shanghai");
  EXPECT_FALSE(Session::language);
  // The file already says 1 launch with no call to storeSession() here: counting the launch also
  // saves it.
  EXPECT_EQ(platform::base64Decode(fileContent()), "0;0;0;0;0;;;1;jack_russell;shanghai;1;0;nil");
}

TEST_F(SessionFile, StoredRecordReadsBackAtTheNextStartUp) {
  writeFile(platform::base64Encode("10.5;200;30;90000;1;ach1,ach2;;0;corgi;night;4;1;de"));
  Session::initSession();
  EXPECT_EQ(Session::bestScore, 10.5);
  EXPECT_EQ(Session::selectedTheme, "night");
  EXPECT_EQ(Session::language, "de");
  // Only the total changes, 200 to 200.25, yet the whole line is written again, so the ids and the
  // other fields must survive the round trip too.
  Session::totalScore += 0.25;
  Session::storeSession();
  EXPECT_EQ(platform::base64Decode(fileContent()), "10.5;200.25;30;90000;1;ach1,ach2;;0;corgi;night;4;1;de");
}

// The last score follows each call, whether or not it is a record. An equal score, 50 against 50,
// is not a new best; 50.1 is.
TEST_F(SessionFile, SetScoreRaisesOnlyForAStrictlyHigherScore) {
  Session::initSession();
  Session::bestScore = 50;
  EXPECT_FALSE(Session::setScore(50));
  EXPECT_EQ(Session::lastScore, 50);
  EXPECT_FALSE(Session::setScore(20.5));
  EXPECT_EQ(Session::lastScore, 20.5);
  EXPECT_EQ(Session::bestScore, 50);
  EXPECT_TRUE(Session::setScore(50.1));
  EXPECT_EQ(Session::bestScore, 50.1);
}

TEST_F(SessionFile, HomePageThemeIsNeverTheFirstTheme) {
  Session::Environment env = Session::currentEnvironment();
  ASSERT_EQ(env.themeIds.size(), 6u);
  writeFile(platform::base64Encode("0;0;0;0;0;;;1;jack_russell;shanghai;1;0;nil"));
  std::set<std::string> drawn;
  // Fixed seeds from 0 to 199 make the draw repeatable and are enough to reach all five of the
  // permitted themes.
  for (std::uint32_t seconds = 0; seconds < 200; ++seconds) {
    env.seedSeconds = seconds;
    Session::initSession(env);
    drawn.insert(Session::homePageTheme);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"medieval", "mountains", "night", "space", "train"}));
  EXPECT_EQ(Session::selectedTheme, "shanghai");  // the draw is not stored
}

TEST_F(SessionFile, LogsEveryField) {
  AppController::setDebug(true);
  vandrel::ScopedConsoleCapture console;
  Session::initSession();
  // Eleven field lines, language being the last at index 10, and then the home page theme. That
  // one is drawn at random, so only the start of its line is compared.
  ASSERT_EQ(console.lines().size(), 12u);
  EXPECT_EQ(console.lines().front(), "> bestScore = 0");
  EXPECT_EQ(console.lines()[10], "> language = nil");
  EXPECT_EQ(console.lines()[11].rfind("> random home page theme = ", 0), 0u);
}

// The first pass breaks the write off with an error, the second kills the process in the middle of
// it. EXPECT_EXIT runs the store in a child process, so the kill ends only the child and the test
// can still inspect the file it left.
TEST_F(SessionFile, WriteCutOffMidwayKeepsTheOldRecord) {
  writeFile(platform::base64Encode("77;1;2;3;1;;;1;boxer;train;9;0;en_GB"));
  const std::string before = fileContent();
  Session::initSession();
  Session::bestScore = 1000;
  for (bool kill : {false, true}) {
    driver.platform().files().setSinkFactory(testsupport::halfway(kill));
    if (kill) {
      EXPECT_EXIT(Session::storeSession(), ::testing::KilledBySignal(SIGKILL), "");
    } else {
      EXPECT_FALSE(Session::storeSession());
    }
    EXPECT_EQ(fileContent(), before);
  }
  driver.platform().files().setSinkFactory(nullptr);
  // The reset drops the 1000 held in memory, so the 77 read next can only come from the file.
  Session::reset();
  Session::initSession();
  EXPECT_EQ(Session::bestScore, 77);
  EXPECT_EQ(Session::selectedDog, "boxer");
}

TEST_F(SessionFile, DamagedFilesAreKeptAsideAndWhatIsReadIsWrittenInTheNormalForm) {
  const std::string line = "77;1;2;3;1;a1;;0;boxer;train;9;1;de";
  const std::string good = platform::base64Encode(line);
  // The line has 35 bytes, two more than a multiple of three, so one padding character is needed;
  // without it the missing-padding case would test nothing.
  ASSERT_TRUE(good.ends_with("="));  // a length that needs padding
  struct Case {
    const char* what;
    std::string content;
    std::string written;  // the decoded line written back at once
    bool keptAside;
  };
  // The copy is made when something could not be read, not when the form was merely untidy.
  // Wrapping and missing padding lose nothing. The first 24 characters are six whole groups and
  // give 18 bytes, ending in the "b" of boxer, so the dog is "b" and later fields take defaults; a
  // 25th character cannot form a byte and the whole content is refused. Values out of range still
  // parse: -5 and -3 become 0, line breaks are taken out of texts, and no copy is kept.
  const Case cases[] = {
      {"a byte outside the alphabet", good.substr(0, 8) + "*" + good.substr(8),
       "0;0;0;0;0;;;1;jack_russell;shanghai;0;0;nil", true},
      {"a wrapped line", good.substr(0, 10) + "\r\n" + good.substr(10, 10) + "\n " + good.substr(20) + "\n", line,
       false},
      {"missing padding", good.substr(0, good.find('=')), line, false},
      {"a cut-off file", good.substr(0, 24), "77;1;2;3;1;a1;;0;b;shanghai;0;0;nil", true},
      {"a cut-off group", good.substr(0, 25), "0;0;0;0;0;;;1;jack_russell;shanghai;0;0;nil", true},
      {"fields that do not parse", platform::base64Encode("77;x;2;3;1;a1;;0;boxer;train;nine;1;de"),
       "0;0;0;0;0;a1;;0;boxer;train;0;1;de", true},
      {"too few fields", platform::base64Encode("77;1;2"), "0;0;0;0;0;;;1;jack_russell;shanghai;0;0;nil", true},
      {"values out of range", platform::base64Encode("-5;1;2;3;1;a1;;0;box\ner;tra\rin;-3;1;d\ne"),
       "0;1;2;3;1;a1;;0;boxer;train;0;1;de", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session::reset();
    // A copy left by the previous case would make the next one take another name, and would be
    // found where none is expected.
    std::filesystem::remove(driver.documentsDir() / ".session.dat.damaged");
    writeFile(c.content);
    vandrel::ScopedConsoleCapture console;
    Session::initSession();
    Session::storeSession();
    EXPECT_EQ(platform::base64Decode(fileContent()), c.written);
    const auto aside = vandrel::readWholeFile(driver.documentsDir() / ".session.dat.damaged").content;
    if (c.keptAside) {
      EXPECT_EQ(aside, c.content);
      ASSERT_EQ(console.lines().size(), 1U);
      EXPECT_TRUE(console.lines()[0].starts_with("Session file .session.dat could not be read ("))
          << console.lines()[0];
      EXPECT_TRUE(
          console.lines()[0].ends_with("); moved aside to .session.dat.damaged; the fields that could "
                                       "not be read took their defaults."))
          << console.lines()[0];
    } else {
      EXPECT_FALSE(aside);
      EXPECT_TRUE(console.lines().empty());
    }
  }
}

// Each damaged file gets a name of its own, the second ending in "-2", since the earlier copy may
// hold the only trace of the player's record.
TEST_F(SessionFile, ADamagedFileNeverReplacesAnEarlierCopy) {
  writeFile("first damage");
  Session::initSession();
  writeFile("second damage");
  Session::initSession();
  EXPECT_EQ(vandrel::readWholeFile(driver.documentsDir() / ".session.dat.damaged").content, "first damage");
  EXPECT_EQ(vandrel::readWholeFile(driver.documentsDir() / ".session.dat.damaged-2").content, "second damage");
}

}  // namespace
}  // namespace game
