#pragma once
// A sound device without sound, for tests: it records every call and lets sounds "play" for a set duration of
// clock time (paused time does not count; each loop plays the duration again), so isBusy answers as a real
// device would.
//
// Loading succeeds for every path except those marked missing with setMissing; the disk is never looked at, so
// tests do not depend on generated sound files.
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_device.hpp"

namespace platform {

class Clock;

struct AudioDeviceCall {
  // "load", "loadFailed", "unload", "play", "volume", "pause", "resume", "stop", "exclusiveMix"
  std::string op;
  int channel = 0;   // 0 for the calls that take none
  std::string path;  // the sound's path: load, loadFailed, unload, play
  double value = 0;  // play: loops; volume: the volume; exclusiveMix: 1 or 0
  friend bool operator==(const AudioDeviceCall&, const AudioDeviceCall&) = default;
};
// Readable form for test failure output, e.g. "play 2 /snd/a.mp3 0".
std::ostream& operator<<(std::ostream& out, const AudioDeviceCall& call);

class RecordingAudioDevice final : public AudioDevice {
 public:
  explicit RecordingAudioDevice(const Clock& clock, int channels = 32);

  // Sounds of that path play for `ms` (default 1000) from now on.
  void setDuration(const std::string& path, double ms) { durations_[path] = ms; }
  void setDefaultDuration(double ms) { defaultDuration_ = ms; }
  // load() of that path fails.
  void setMissing(const std::string& path) { missing_.insert(path); }

  [[nodiscard]] const std::vector<AudioDeviceCall>& calls() const { return calls_; }
  // The recorded calls of one kind, in order.
  [[nodiscard]] std::vector<AudioDeviceCall> calls(const std::string& op) const;
  void clearCalls() { calls_.clear(); }

  // What the channel holds: the path of the sound started there, while isBusy.
  [[nodiscard]] std::optional<std::string> playing(int channel) const;
  [[nodiscard]] bool paused(int channel) const;
  // The last volume set on the channel (1 before any).
  [[nodiscard]] double volume(int channel) const;
  [[nodiscard]] bool exclusiveMix() const { return exclusive_; }
  // Sounds loaded and not unloaded.
  [[nodiscard]] int loadedCount() const { return static_cast<int>(sounds_.size()); }

  int channelCount() const override { return static_cast<int>(channels_.size()); }
  // Records and answers by `name`; the file is never read.
  std::optional<SoundId> load(const std::string& name, const std::filesystem::path& file) override;
  void unload(SoundId sound) override;
  bool play(int channel, SoundId sound, int loops) override;
  void setVolume(int channel, double volume) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  bool isBusy(int channel) const override;
  void setExclusiveMix(bool exclusive) override;

 private:
  struct Channel {
    std::optional<SoundId> sound;
    std::string path;
    double total = 0;  // ms of clock time the play lasts; ignored when endless
    bool endless = false;
    double played = 0;    // ms played before the current run (pauses split runs)
    double runStart = 0;  // clock time the current run began
    bool paused = false;
    double volume = 1;
  };
  struct LoadedSound {
    std::string path;
    double duration = 0;
  };

  [[nodiscard]] bool valid(int channel) const { return channel >= 1 && channel <= channelCount(); }
  [[nodiscard]] double playedNow(const Channel& ch) const;
  // Empties the channel; its volume stays.
  static void clear(Channel& ch);

  const Clock& clock_;
  std::vector<Channel> channels_;
  std::map<SoundId, LoadedSound> sounds_;
  std::map<std::string, double> durations_;
  std::set<std::string> missing_;
  std::vector<AudioDeviceCall> calls_;
  double defaultDuration_ = 1000;
  SoundId nextId_ = 1;
  bool exclusive_ = false;
};

}  // namespace platform
