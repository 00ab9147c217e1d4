/*
 * Gives time in milliseconds, either from a frame counter moved by hand or from the system's
 * steady clock.
 */
#include "platform/clock.hpp"

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

VirtualClock::VirtualClock(double fps) : fps_(fps) {
  // Written as a negation so that NaN is refused too; now() divides by this value.
  if (!(fps > 0)) throw ContractError(errors::kFpsNotPositive);
}

double VirtualClock::now() const { return static_cast<double>(frame_) * 1000.0 / fps_; }

void VirtualClock::advanceFrames(std::int64_t n) {
  if (n < 0) throw ContractError(errors::kTimeBackwards);
  frame_ += n;
}

SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

double SteadyClock::now() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin_).count();
}

}  // namespace platform
