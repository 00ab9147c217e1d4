#pragma once
// A headless platform with fresh framework singletons for each test: the singletons are dropped before the
// platform goes, and again at the start, so no test sees another's actions, listeners or sheets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/headless_driver.hpp"
#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/Function.hpp"

namespace vandrel {

class FrameworkTest : public ::testing::Test {
 protected:
  explicit FrameworkTest(testsupport::DriverOptions options = {}) : driver_(std::move(options)) {
    FrameworkContext::reset();
  }
  ~FrameworkTest() override { FrameworkContext::reset(); }

  testsupport::HeadlessDriver& driver() { return driver_; }
  double now() const { return driver_.now(); }

  // A completion listener that appends `text` to the log.
  NotificationPtr logger(const std::string& text) {
    return Function<>::create([this, text] { log_.push_back(text); });
  }
  std::vector<std::string> log_;

 private:
  testsupport::HeadlessDriver driver_;
};

}  // namespace vandrel
