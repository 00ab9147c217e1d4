/*
 * Checks when a log line is written, how it is put together and who receives it. Lines go to the
 * captured console and to the registered listeners, and the tests compare both. An explicit
 * setDebug value decides first; without one, the held settings do. Both are static state, so the
 * tests put them back for those that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "game/Catalogues.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

class Log : public ::testing::Test {
 protected:
  // An empty value lifts the override, which would otherwise outlast the test.
  void TearDown() override { AppController::setDebug(std::nullopt); }
};

TEST_F(Log, WritesOnlyWithDebug) {
  std::vector<std::string> heard;
  // The handle has to be kept in a variable, since the listener is removed when it is destroyed.
  const platform::Handle listening =
      AppController::addLogListener([&](std::string_view l) { heard.emplace_back(l); });
  vandrel::ScopedConsoleCapture console;
  AppController::setDebug(false);
  AppController::log("hidden", 1);
  AppController::setDebug(true);
  AppController::log("Application started.");
  // Arguments are joined by single spaces after the "> " prefix; with none, the prefix alone is
  // written.
  AppController::log("x", 1, 0.5, -3, true, std::string("s"));
  AppController::log();
  const std::vector<std::string> expected = {"> Application started.", "> x 1 0.5 -3 true s", "> "};
  EXPECT_EQ(console.lines(), expected);
  EXPECT_EQ(heard, expected);
}

// `debug` comes from the settings that start-up read and the application holds: a later change of the data
// module is not re-read.
TEST_F(Log, DebugComesFromTheHeldSettingsAndListenersLeaveWithTheirHandle) {
  testsupport::HeadlessDriver driver;
  vandrel::ScopedConsoleCapture console;
  AppController::setDebug(std::nullopt);
  AppController::catalogues.reset();
  AppController::log("setup says no");
  nlohmann::json setup = driver.platform().data().require("setup");
  setup["debug"] = true;
  driver.platform().data().put("setup", setup);
  AppController::log("read once: still no");
  EXPECT_FALSE(catalogues().setup().debug);
  // Replacing the held settings is what makes the changed module count.
  AppController::catalogues = Catalogues::load(driver.platform());  // the next start-up
  std::vector<std::string> heard;
  {
    const platform::Handle listening =
        AppController::addLogListener([&](std::string_view l) { heard.emplace_back(l); });
    AppController::log("setup says yes");
  }
  AppController::log("after the handle");
  // Drops the settings with debug on, so that no later test in the process inherits them.
  AppController::catalogues.reset();
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"> setup says yes", "> after the handle"}));
  EXPECT_EQ(heard, std::vector<std::string>{"> setup says yes"});
}

}  // namespace
}  // namespace game
