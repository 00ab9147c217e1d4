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
  EXPECT_EQ(platform::base64Decode(fileContent()), "0;0;0;0;0;;;1;jack_russell;shanghai;1;0;nil");
}

TEST_F(SessionFile, StoredRecordReadsBackAtTheNextStartUp) {
  writeFile(platform::base64Encode("10.5;200;30;90000;1;ach1,ach2;;0;corgi;night;4;1;de"));
  Session::initSession();
  EXPECT_EQ(Session::bestScore, 10.5);
  EXPECT_EQ(Session::selectedTheme, "night");
  EXPECT_EQ(Session::language, "de");
  Session::totalScore += 0.25;
  Session::storeSession();
  EXPECT_EQ(platform::base64Decode(fileContent()), "10.5;200.25;30;90000;1;ach1,ach2;;0;corgi;night;4;1;de");
}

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
  ASSERT_EQ(console.lines().size(), 12u);
  EXPECT_EQ(console.lines().front(), "> bestScore = 0");
  EXPECT_EQ(console.lines()[10], "> language = nil");
  EXPECT_EQ(console.lines()[11].rfind("> random home page theme = ", 0), 0u);
}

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
  Session::reset();
  Session::initSession();
  EXPECT_EQ(Session::bestScore, 77);
  EXPECT_EQ(Session::selectedDog, "boxer");
}

}  // namespace
}  // namespace game
