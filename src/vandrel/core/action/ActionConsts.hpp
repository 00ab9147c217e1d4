/*
 * Names the five action states as compile-time string views, which Action stores and compares to
 * decide whether an operation is allowed.
 */
#pragma once
// The states of an action.
#include <string_view>

namespace vandrel {

struct ActionConsts final {
  static constexpr std::string_view ActionState_Ready = "ready";
  static constexpr std::string_view ActionState_Running = "running";
  static constexpr std::string_view ActionState_Paused = "paused";
  static constexpr std::string_view ActionState_Canceled = "canceled";
  static constexpr std::string_view ActionState_Complete = "complete";
};

}  // namespace vandrel
