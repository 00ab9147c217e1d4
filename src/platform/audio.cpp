/*
 * Keeps a per-channel record of sound, callback, volume and fade beside the device's own state,
 * and brings the two together in step(). A channel whose sound has ended keeps its record until
 * step(), play(), stop() or dispose() calls finish(), which moves sound and callback into
 * pending_. The queue is emptied by step(), so callbacks run after the channel records are
 * settled. Each Sound reaches the device through a shared Link that the Audio destructor clears,
 * so a Sound may outlive its Audio, while the device and clock are held by reference and must
 * outlive it.
 */
#include "platform/audio.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

struct Sound::Link {
  AudioDevice* device = nullptr;
};

namespace {

// NaN is caught first because std::clamp would hand it back unchanged, and it would then spread
// into each product with the master volume.
double clampVolume(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, 0.0, 1.0);
}

}  // namespace

Sound::Sound(Key, std::weak_ptr<Link> link, AudioDevice::SoundId id, std::string path)
    : link_(std::move(link)), id_(id), path_(std::move(path)) {}

Sound::~Sound() { unload(); }

void Sound::unload() {
  if (disposed_) return;
  // Set before the device call, so an explicit unload followed by the destructor releases the id
  // once.
  disposed_ = true;
  if (auto link = link_.lock(); link && link->device) link->device->unload(id_);
}

Audio::Audio(AudioDevice& device, const Clock& clock, std::filesystem::path resourceDir)
    : device_(device),
      resourceDir_(std::move(resourceDir)),
      clock_(clock),
      link_(std::make_shared<Sound::Link>(Sound::Link{&device})),
      channels_(static_cast<std::size_t>(std::max(0, device.channelCount()))) {}

Audio::~Audio() {
  for (int c = 1; c <= channelCount(); ++c) {
    if (at(c).sound && device_.isBusy(c)) device_.stop(c);
  }
  for (auto& weak : sounds_) {
    if (auto sound = weak.lock()) sound->unload();
  }
  // Sounds still held elsewhere find a null device here and skip their unload.
  link_->device = nullptr;
}

void Audio::checkChannel(int channel) const {
  if (channel < 0 || channel > channelCount()) {
    throw ContractError(errors::noSuchChannel(channel, channelCount()));
  }
}

bool Audio::changing() const {
  return !pending_.empty() ||
         std::any_of(channels_.begin(), channels_.end(), [](const Channel& c) { return c.fade.has_value(); });
}

bool Audio::holdsSound() const {
  return std::any_of(channels_.begin(), channels_.end(), [](const Channel& c) { return c.sound != nullptr; });
}

// Both tests count: the record can outlast the sound until the next step, and then the channel is
// already free to use.
bool Audio::active(int channel) const { return at(channel).sound != nullptr && device_.isBusy(channel); }

std::shared_ptr<Sound> Audio::loadSound(const std::string& path) {
  const std::filesystem::path given(path);
  if (path.empty()) return nullptr;
  // Compares whole path segments, so "a..b.mp3" passes while "sound/../x.mp3" is refused; absolute
  // paths are checked as well.
  for (const auto& segment : given)
    if (segment == "..") return nullptr;
  const std::filesystem::path file = given.is_absolute() ? given : resourceDir_ / given;
  const auto id = device_.load(path, file);
  if (!id) {
    Console::instance().printErrorLine(file.string() + ": the sound cannot be loaded; it stays silent");
    return nullptr;
  }
  // Dropping expired entries at each load keeps the list from growing with sounds long gone.
  std::erase_if(sounds_, [](const std::weak_ptr<Sound>& s) { return s.expired(); });
  auto sound = std::make_shared<Sound>(Sound::Key{}, link_, *id, path);
  sounds_.push_back(sound);
  return sound;
}

void Audio::dispose(const std::shared_ptr<Sound>& sound) {
  if (!sound || sound->disposed()) return;
  for (int c = 1; c <= channelCount(); ++c) {
    // Evaluated before finish() stops the device: a channel no longer busy had played to its end
    // and is reported as completed.
    if (at(c).sound == sound) finish(c, !device_.isBusy(c));
  }
  sound->unload();
}

void Audio::finish(int channel, bool completed) {
  Channel& ch = at(channel);
  if (!ch.sound) return;
  if (device_.isBusy(channel)) device_.stop(channel);
  // The queued event takes over the channel's reference, so the Sound object lives until its
  // callback has run, even if disposed meanwhile.
  pending_.emplace_back(AudioEndEvent{channel, completed, std::move(ch.sound)}, std::move(ch.onComplete));
  ch.sound.reset();
  ch.onComplete = nullptr;
  ch.paused = false;
  ch.fade.reset();  // a fade belongs to what played: the next sound on the channel starts without one
}

int Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
  checkChannel(options.channel);
  if (options.loops < -1) throw ContractError(errors::kBadLoops);
  if (!sound || sound->disposed()) return 0;
  int channel = options.channel;
  if (channel == 0) {
    // With 2 of 8 channels reserved the search covers 3 to 8; with all 8 reserved it starts at 9
    // and yields 0.
    channel = findFreeChannel(reserved_ + 1);
    if (channel == 0) return 0;
  }
  // A sound that ended since the last step still gets its report, as completed, before its record
  // is overwritten. The report stays queued even if the device then refuses the new sound.
  finish(channel, at(channel).sound && !device_.isBusy(channel));
  // Hands down the volume before playback starts, so the sound does not begin at a level left from
  // earlier.
  applyVolume(channel);
  if (!device_.play(channel, sound->id_, options.loops)) return 0;
  Channel& ch = at(channel);
  ch.sound = sound;
  ch.onComplete = std::move(options.onComplete);
  ch.paused = false;
  return channel;
}

int Audio::reserveChannels(int n) {
  reserved_ = std::clamp(n, 0, channelCount());
  return reserved_;
}

int Audio::findFreeChannel(int start) const {
  for (int c = std::max(1, start); c <= channelCount(); ++c) {
    if (!active(c)) return c;
  }
  return 0;
}

// Master 0.5 and channel volume 0.5 give the device 0.25. Must follow each change to either
// factor.
void Audio::applyVolume(int channel) { device_.setVolume(channel, master_ * at(channel).volume); }

void Audio::setVolume(double volume, int channel) {
  checkChannel(channel);
  if (channel == 0) {
    master_ = clampVolume(volume);
    for (int c = 1; c <= channelCount(); ++c) applyVolume(c);
    return;
  }
  Channel& ch = at(channel);
  // A fade left running would overwrite the new volume on the next step.
  ch.fade.reset();
  ch.volume = clampVolume(volume);
  applyVolume(channel);
}

double Audio::getVolume(int channel) const {
  checkChannel(channel);
  return channel == 0 ? master_ : at(channel).volume;
}

// A channel given by number gets fn even when idle, so callers that need a playing sound check for
// it themselves; channel 0 visits the active ones.
template <typename Fn>
void Audio::forChannels(int channel, Fn&& fn) {
  checkChannel(channel);
  if (channel != 0) {
    fn(channel);
    return;
  }
  for (int c = 1; c <= channelCount(); ++c) {
    if (active(c)) fn(c);
  }
}

void Audio::startFade(int channel, double timeMs, double toVolume, bool stopAtEnd) {
  Channel& ch = at(channel);
  ch.fade = Fade{clock_.now(), timeMs, ch.volume, clampVolume(toVolume), stopAtEnd};
  // The negated test also catches NaN. Ending at once keeps step() from dividing by a zero
  // duration.
  if (!(timeMs > 0)) endFade(channel);
}

void Audio::endFade(int channel) {
  Channel& ch = at(channel);
  // Copied because the reset on the next line destroys the stored fade, whose target and stop flag
  // are still needed.
  const Fade fade = *ch.fade;
  ch.fade.reset();
  ch.volume = fade.to;
  applyVolume(channel);
  if (fade.stopAtEnd) finish(channel, false);
}

void Audio::fade(int channel, double timeMs, double toVolume) {
  forChannels(channel, [&](int c) { startFade(c, timeMs, toVolume, false); });
}

void Audio::fadeOut(int channel, double timeMs) {
  forChannels(channel, [&](int c) { startFade(c, timeMs, 0, true); });
}

void Audio::pause(int channel) {
  forChannels(channel, [&](int c) {
    Channel& ch = at(c);
    if (!active(c) || ch.paused) return;
    device_.pause(c);
    ch.paused = true;
  });
}

void Audio::resume(int channel) {
  forChannels(channel, [&](int c) {
    Channel& ch = at(c);
    if (!active(c) || !ch.paused) return;
    device_.resume(c);
    ch.paused = false;
  });
}

void Audio::stop(int channel) {
  forChannels(channel, [&](int c) {
    if (at(c).sound) finish(c, !device_.isBusy(c));
  });
}

bool Audio::isChannelPlaying(int channel) const {
  checkChannel(channel);
  return channel != 0 && active(channel) && !at(channel).paused;
}

bool Audio::isChannelPaused(int channel) const {
  checkChannel(channel);
  return channel != 0 && active(channel) && at(channel).paused;
}

bool Audio::isChannelActive(int channel) const {
  checkChannel(channel);
  return channel != 0 && active(channel);
}

int Audio::usedChannels() const {
  int used = 0;
  for (int c = 1; c <= channelCount(); ++c) used += active(c) ? 1 : 0;
  return used;
}

int Audio::freeChannels() const { return channelCount() - usedChannels(); }

void Audio::setExclusiveMix(bool exclusive) { device_.setExclusiveMix(exclusive); }

void Audio::step(double now) {
  for (int c = 1; c <= channelCount(); ++c) {
    Channel& ch = at(c);
    if (!ch.fade) continue;
    const Fade& f = *ch.fade;
    // A fade from 1 to 0.5 over 200 ms begun at 1000 has t = 0.25 at 1050, giving volume 0.875.
    const double t = (now - f.start) / f.duration;
    if (isDue(f.start + f.duration, now)) {
      endFade(c);
    } else if (t > 0) {
      ch.volume = f.from + (f.to - f.from) * t;
      applyVolume(c);
    }
  }
  // Runs after the fades, so a fade-out that falls due in this step reports its channel as stopped
  // even if the sound has just ended.
  for (int c = 1; c <= channelCount(); ++c) {
    if (at(c).sound && !device_.isBusy(c)) finish(c, true);
  }
  // Callbacks may call play() or stop(), which append to pending_; iterating over a detached list
  // keeps the loop valid.
  auto reports = std::exchange(pending_, {});
  for (auto& [event, callback] : reports) {
    if (callback) callback(event);
  }
}

}  // namespace platform
