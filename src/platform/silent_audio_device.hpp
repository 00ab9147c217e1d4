#pragma once
// A sound device without output, for machines without sound and for runs that want none: every call is
// accepted and nothing is ever busy. A sound file that does not exist still fails to load, so missing media are
// not hidden.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio_device.hpp"

namespace platform {

class SilentAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;  // as many as the window build's mixer

  int channelCount() const override { return kChannels; }
  std::optional<SoundId> load(const std::string& name, const std::filesystem::path& file) override;
  void unload(SoundId) override {}
  bool play(int channel, SoundId, int) override { return channel >= 1 && channel <= kChannels; }
  void setVolume(int, double) override {}
  void pause(int) override {}
  void resume(int) override {}
  void stop(int) override {}
  bool isBusy(int) const override { return false; }
  void setExclusiveMix(bool) override {}

 private:
  SoundId nextId_ = 1;
};

std::unique_ptr<AudioDevice> makeSilentAudioDevice();

}  // namespace platform
