#pragma once
// Sound output for the window build.
#include <memory>

#include "platform/audio_device.hpp"
#include "platform/silent_audio_device.hpp"

namespace platform {

// 32 channels on SDL2_mixer (channel n plays on mixer channel n - 1). Short sounds are decoded whole at load;
// long ones (the music) stream from their files on the mixer's music stream for one channel at a time.
// When no audio device can be opened it returns makeSilentAudioDevice() and says so on stderr, so the game
// runs without sound instead of failing.
std::unique_ptr<AudioDevice> makeSdlAudioDevice();

}  // namespace platform
