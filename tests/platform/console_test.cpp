#include "platform/console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/social_network.hpp"
#include "platform/timers.hpp"
#include "support/headless_driver.hpp"

namespace platform {
namespace {

TEST(Console, LinesGoToTheSinkThenToEveryListener) {
  std::vector<std::string> sunk, heard;
  auto previous = Console::instance().swapSink([&](std::string_view l) { sunk.emplace_back(l); });
  {
    Handle listener = Console::instance().addListener([&](std::string_view l) { heard.emplace_back(l); });
    consoleLine("one");
  }
  consoleLine("two");
  Console::instance().swapSink(std::move(previous));
  EXPECT_EQ(sunk, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"one"}));
}

TEST(Console, TheLocalServicesNoticesGoThroughIt) {
  testsupport::DriverOptions options;
  options.recordingServices = false;
  testsupport::HeadlessDriver driver(options);
  std::vector<std::string> lines;
  auto previous = Console::instance().swapSink([&](std::string_view l) { lines.emplace_back(l); });
  driver.platform().socialNetwork().login("app", {}, [](const SocialEvent&) {});
  Console::instance().swapSink(std::move(previous));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("Social network: local session opened", 0), 0u) << lines.front();
}

}  // namespace
}  // namespace platform
