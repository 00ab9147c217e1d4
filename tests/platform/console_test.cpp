/*
 * Checks where a console line ends up: in the sink, with the listeners or on standard error,
 * including the notices of the local services. The console is one object for the whole process, so
 * every test swaps in a sink that fills a local vector and puts the earlier one back before that
 * vector goes.
 */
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
    // Listening lasts as long as the handle. It goes at the end of this block, so "two" reaches
    // the sink alone.
    Handle listener = Console::instance().addListener([&](std::string_view l) { heard.emplace_back(l); });
    consoleLine("one");
  }
  consoleLine("two");
  Console::instance().swapSink(std::move(previous));
  EXPECT_EQ(sunk, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"one"}));
}

// What the user must see whatever `debug` says goes to standard error without a sink, to the sink with one.
TEST(Console, ErrorLinesGoToStandardErrorWithoutASink) {
  std::vector<std::string> heard;
  const Handle listener = Console::instance().addListener([&](std::string_view l) { heard.emplace_back(l); });
  // An empty function means that there is no sink.
  auto previous = Console::instance().swapSink({});
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Console::instance().printErrorLine("file damaged");
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string out = ::testing::internal::GetCapturedStdout();
  std::vector<std::string> sunk;
  Console::instance().swapSink([&](std::string_view l) { sunk.emplace_back(l); });
  Console::instance().printErrorLine("again");
  Console::instance().swapSink(std::move(previous));
  EXPECT_EQ(err, "file damaged\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(sunk, std::vector<std::string>{"again"});
  EXPECT_EQ(heard, (std::vector<std::string>{"file damaged", "again"}));
}

TEST(Console, TheLocalServicesNoticesGoThroughIt) {
  testsupport::DriverOptions options;
  // Chooses the local services in place of the recording ones, as only they print the notice
  // looked for below.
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
