/*
 * Checks that touch phases, key phases and system events each survive the trip to their name and
 * back, and that an unknown name gives nullopt rather than a default value.
 */
#include "platform/events.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EventNames, MapBothWays) {
  for (auto p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled})
    EXPECT_EQ(touchPhaseNamed(nameOf(p)), p);
  for (auto p : {KeyPhase::Down, KeyPhase::Up}) EXPECT_EQ(keyPhaseNamed(nameOf(p)), p);
  for (auto t : {SystemEventType::Start, SystemEventType::Suspend, SystemEventType::Resume, SystemEventType::Exit})
    EXPECT_EQ(systemEventNamed(nameOf(t)), t);
  EXPECT_EQ(nameOf(TouchPhase::Cancelled), "cancelled");
  EXPECT_EQ(nameOf(SystemEventType::Suspend), "applicationSuspend");
  EXPECT_EQ(touchPhaseNamed("pressed"), std::nullopt);
  EXPECT_EQ(keyPhaseNamed(""), std::nullopt);
  // The whole name has to match: "applicationSuspend" is known, its ending "suspend" is not.
  EXPECT_EQ(systemEventNamed("suspend"), std::nullopt);
}

}  // namespace
}  // namespace platform
