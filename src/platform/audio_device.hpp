#pragma once
// What the audio module needs from a sound device. Channels are numbered from 1 to channelCount(). The device
// knows nothing of reservation, master volume or fades: the audio module computes the effective volume of
// each channel and hands it down.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class AudioDevice {
 public:
  using SoundId = int;

  virtual ~AudioDevice() = default;
  virtual int channelCount() const = 0;
  // Loads a whole sound file. `name` is what the sound is known by (its resource path, as the game gave it),
  // `file` where it is read from. nullopt when it cannot be read or decoded.
  virtual std::optional<SoundId> load(const std::string& name, const std::filesystem::path& file) = 0;
  virtual void unload(SoundId sound) = 0;
  // Starts the sound on the channel, replacing whatever plays there. loops: -1 endless, 0 once, n: n extra times.
  virtual bool play(int channel, SoundId sound, int loops) = 0;
  virtual void setVolume(int channel, double volume) = 0;  // 0..1
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void stop(int channel) = 0;
  // True from play until the sound ends by itself or is stopped (paused counts as playing).
  virtual bool isBusy(int channel) const = 0;
  // Whether the device's output silences other applications' audio (a phone setting; desktops ignore it).
  virtual void setExclusiveMix(bool exclusive) = 0;
};

}  // namespace platform
