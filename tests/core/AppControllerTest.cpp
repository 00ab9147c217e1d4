#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

class Log : public ::testing::Test {
 protected:
  void TearDown() override { AppController::setDebug(std::nullopt); }
};

TEST_F(Log, WritesOnlyWithDebug) {
  std::vector<std::string> heard;
  const platform::Handle listening =
      AppController::addLogListener([&](std::string_view l) { heard.emplace_back(l); });
  vandrel::ScopedConsoleCapture console;
  AppController::setDebug(false);
  AppController::log("hidden", 1);
  AppController::setDebug(true);
  AppController::log("Application started.");
  AppController::log("x", 1, 0.5, -3, true, std::string("s"));
  AppController::log();
  const std::vector<std::string> expected = {"> Application started.", "> x 1 0.5 -3 true s", "> "};
  EXPECT_EQ(console.lines(), expected);
  EXPECT_EQ(heard, expected);
}

TEST_F(Log, DebugComesFromTheSettingsAndListenersLeaveWithTheirHandle) {
  testsupport::HeadlessDriver driver;
  vandrel::ScopedConsoleCapture console;
  AppController::setDebug(std::nullopt);
  AppController::log("setup says no");
  driver.platform().data().put("setup", nlohmann::json{{"debug", true}});
  std::vector<std::string> heard;
  {
    const platform::Handle listening =
        AppController::addLogListener([&](std::string_view l) { heard.emplace_back(l); });
    AppController::log("setup says yes");
  }
  AppController::log("after the handle");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"> setup says yes", "> after the handle"}));
  EXPECT_EQ(heard, std::vector<std::string>{"> setup says yes"});
}

}  // namespace
}  // namespace game
