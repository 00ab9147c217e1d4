#pragma once
// The benches' platform without a window of its own: the virtual clock at 60 fps, recorded audio and shell.
#include <memory>

#include "platform/clock.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"

namespace benchworld {

// Backends on a fresh virtual clock, which `clock` is set to; the renderer and text measurer are the caller's.
inline platform::Backends virtualClockBackends(platform::VirtualClock*& clock) {
  auto c = std::make_unique<platform::VirtualClock>(60.0);
  clock = c.get();
  platform::Backends backends;
  backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock);
  backends.clock = std::move(c);
  backends.shell = std::make_unique<platform::RecordingShell>();
  return backends;
}

}  // namespace benchworld
