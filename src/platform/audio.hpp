#pragma once
// The platform's audio: whole loaded sounds played on numbered channels over an AudioDevice, with channel
// reservation, master and per-channel volume, fades stepped with the clock, pause, resume, stop, disposal and
// end-of-playback callbacks.
//
// Channels are numbered 1..channelCount(). Channel 0 means the first free unreserved channel for play, the
// master volume for the volumes, every playing or paused channel for fades, pause, resume and stop, and is
// never playing for the queries. A channel number outside 0..channelCount() is a contract error. Everything runs
// on the main thread; end callbacks are delivered from step() only, never from inside another Audio call.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_device.hpp"

namespace platform {

class Clock;
class Audio;

// A sound loaded whole into the device. It is unloaded when the last reference goes (a channel playing it
// holds one) or by Audio::dispose, whichever comes first.
class Sound final {
  struct Key {};

 public:
  struct Link;  // the owning Audio's device while that Audio lives
  Sound(Key, std::weak_ptr<Link> link, AudioDevice::SoundId id, std::string path);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] bool disposed() const { return disposed_; }

 private:
  friend class Audio;
  void unload();

  std::weak_ptr<Link> link_;
  AudioDevice::SoundId id_;
  std::string path_;
  bool disposed_ = false;
};

struct AudioEndEvent {
  int channel = 0;
  bool completed = false;  // true: the sound ended by itself; false: it was stopped (or replaced, or disposed)
  std::shared_ptr<Sound> sound = nullptr;
};

struct PlayOptions {
  int channel = 0;  // 0: the first free channel above the reserved ones
  int loops = 0;    // -1 endless, 0 once, n: n more times
  std::function<void(const AudioEndEvent&)> onComplete = {};
};

class Audio final {
 public:
  // Relative sound paths are read below `resourceDir`.
  Audio(AudioDevice& device, const Clock& clock, std::filesystem::path resourceDir = {});
  // Stops every channel (without callbacks) and unloads every sound still loaded.
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  [[nodiscard]] int channelCount() const { return static_cast<int>(channels_.size()); }
  // step() has work on every frame: a fade runs or ends are to be reported.
  [[nodiscard]] bool changing() const;
  // Some channel holds a sound (its end, when it comes, is noticed by a step).
  [[nodiscard]] bool holdsSound() const;

  // `path` is relative to the resource root ("sound/bark.mp3"), as images are given, and is what the sound is
  // known and recorded by; an absolute path is read as it stands. nullptr when the path leaves the resource
  // root (a ".." segment) or the device cannot load the file.
  std::shared_ptr<Sound> loadSound(const std::string& path);
  // Stops the channels playing the sound (their callbacks get completed = false on the next step), then
  // unloads it. A disposed sound plays no more. Null or already disposed: nothing.
  void dispose(const std::shared_ptr<Sound>& sound);

  // The channel used, or 0 when none is free, the sound is null or disposed, or the device refuses it. A
  // channel asked for by number is used even when reserved; what plays there is stopped first (reported with
  // completed = false, or true when it had ended by itself). The channel keeps its volume.
  int play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});

  // Channels 1..n are used only when asked for by number (n is clamped to 0..channelCount()). Returns n.
  int reserveChannels(int n);
  // The first channel >= start neither playing nor paused, reserved channels included; 0 when none.
  [[nodiscard]] int findFreeChannel(int start = 1) const;

  // Volumes are clamped to [0, 1]. Channel 0 is the master volume; a channel's effective volume is master ×
  // its own. Setting a channel's volume ends a fade running on it.
  void setVolume(double volume, int channel = 0);
  [[nodiscard]] double getVolume(int channel = 0) const;
  // Steps the channel's volume linearly from where it is now to `toVolume` over `timeMs` of clock time (at
  // once when timeMs <= 0). Channel 0: every channel that is playing or paused. A new fade replaces a running
  // one; a channel whose sound stops (stopped, replaced, ended) ends its fade at the volume reached.
  void fade(int channel, double timeMs, double toVolume);
  // A fade to 0 after which the channel is stopped (its end is reported with completed = false). The
  // channel's volume stays 0 afterwards; whoever plays there next sets it.
  void fadeOut(int channel, double timeMs);

  // Channel 0: every channel. Pausing or resuming a channel that is not playing or paused does nothing.
  void pause(int channel);
  void resume(int channel);
  // Stops the channel(s). The end of playback is reported when a channel is stopped: its callback runs with
  // completed = false on the next step(), not from inside stop().
  void stop(int channel);

  [[nodiscard]] bool isChannelPlaying(int channel) const;  // playing and not paused
  [[nodiscard]] bool isChannelPaused(int channel) const;
  [[nodiscard]] bool isChannelActive(int channel) const;  // playing or paused
  // Channels neither playing nor paused, reserved ones included.
  [[nodiscard]] int freeChannels() const;
  [[nodiscard]] int usedChannels() const;
  [[nodiscard]] int reservedChannels() const { return reserved_; }

  // Whether our output silences other applications' audio.
  void setExclusiveMix(bool exclusive);

  // Once per frame, with the clock's time: advances fades, notices sounds that ended (the device is no longer
  // busy with them) and then delivers every end report queued since the previous step, in order. Reports
  // queued by callbacks during the delivery go out on the next step.
  void step(double now);

 private:
  struct Fade {
    double start = 0, duration = 0, from = 0, to = 0;
    bool stopAtEnd = false;
  };
  struct Channel {
    std::shared_ptr<Sound> sound;  // set from play until the end is noticed or the channel is stopped
    std::function<void(const AudioEndEvent&)> onComplete;
    bool paused = false;
    double volume = 1;
    std::optional<Fade> fade;
  };

  void checkChannel(int channel) const;
  [[nodiscard]] bool active(int channel) const;
  Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
  [[nodiscard]] const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
  // Empties the channel and queues its end report; stops the device channel when it still plays.
  void finish(int channel, bool completed);
  void applyVolume(int channel);
  void startFade(int channel, double timeMs, double toVolume, bool stopAtEnd);
  void endFade(int channel);
  template <typename Fn>
  void forChannels(int channel, Fn&& fn);

  AudioDevice& device_;
  std::filesystem::path resourceDir_;
  const Clock& clock_;
  std::shared_ptr<Sound::Link> link_;
  std::vector<Channel> channels_;
  std::vector<std::weak_ptr<Sound>> sounds_;
  std::vector<std::pair<AudioEndEvent, std::function<void(const AudioEndEvent&)>>> pending_;
  double master_ = 1;
  int reserved_ = 0;
};

}  // namespace platform
