/*
 * Imitates sound channels by arithmetic on a clock and keeps a log of the calls made. Nothing runs
 * in the background: whether a sound has ended is worked out when someone asks, so a finished
 * channel keeps its sound until it is stopped, unloaded or played on again. Channels are numbered
 * from 1 but stored from 0. Calls naming an invalid channel or an unknown sound return before they
 * are logged.
 */
#include "platform/headless/recording_audio_device.hpp"

#include <algorithm>
#include <iterator>

#include "platform/clock.hpp"

namespace platform {

std::ostream& operator<<(std::ostream& out, const AudioDeviceCall& call) {
  out << call.op;
  if (call.channel != 0) out << ' ' << call.channel;
  if (!call.path.empty()) out << ' ' << call.path;
  // These kinds print their value even when it is 0, where it still has a meaning; channel and
  // path are left out when empty.
  if (call.op == "play" || call.op == "volume" || call.op == "exclusiveMix") out << ' ' << call.value;
  return out;
}

void RecordingAudioDevice::clear(Channel& ch) {
  const double volume = ch.volume;
  ch = Channel{};
  ch.volume = volume;
}

// A negative count becomes 0, which leaves no valid channel.
RecordingAudioDevice::RecordingAudioDevice(const Clock& clock, int channels)
    : clock_(clock), channels_(static_cast<std::size_t>(std::max(0, channels))) {}

std::vector<AudioDeviceCall> RecordingAudioDevice::calls(const std::string& op) const {
  std::vector<AudioDeviceCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [&](const AudioDeviceCall& c) { return c.op == op; });
  return out;
}

std::optional<AudioDevice::SoundId> RecordingAudioDevice::load(const std::string& path,
                                                               const std::filesystem::path&) {
  if (missing_.contains(path)) {
    calls_.push_back({"loadFailed", 0, path, 0});
    return std::nullopt;
  }
  const auto duration = durations_.find(path);
  const SoundId id = nextId_++;
  // The duration is fixed at load time. Loading a path again gives a second, independent id.
  sounds_[id] = LoadedSound{path, duration != durations_.end() ? duration->second : defaultDuration_};
  calls_.push_back({"load", 0, path, 0});
  return id;
}

void RecordingAudioDevice::unload(SoundId sound) {
  const auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  calls_.push_back({"unload", 0, it->second.path, 0});
  // Matched by id, so a channel playing another load of the same path carries on.
  for (auto& ch : channels_) {
    if (ch.sound == sound) clear(ch);
  }
  sounds_.erase(it);
}

bool RecordingAudioDevice::play(int channel, SoundId sound, int loops) {
  const auto it = sounds_.find(sound);
  if (!valid(channel) || it == sounds_.end()) return false;
  calls_.push_back({"play", channel, it->second.path, static_cast<double>(loops)});
  Channel& ch = channels_[static_cast<std::size_t>(channel - 1)];
  ch.sound = sound;
  ch.path = it->second.path;
  ch.endless = loops < 0;
  // `loops` counts the repeats after the first pass: 1000 ms with 2 loops lasts 3000 ms. A
  // negative count is endless, and isBusy then ignores the total.
  ch.total = it->second.duration * (loops < 0 ? 1 : loops + 1);
  ch.played = 0;
  ch.runStart = clock_.now();
  ch.paused = false;
  return true;
}

void RecordingAudioDevice::setVolume(int channel, double volume) {
  if (!valid(channel)) return;
  calls_.push_back({"volume", channel, "", volume});
  channels_[static_cast<std::size_t>(channel - 1)].volume = volume;
}

// A run started at 100 and paused at 400 has played 300. Resumed at 1000, it stands at 300 + 200 =
// 500 when the clock reads 1200.
double RecordingAudioDevice::playedNow(const Channel& ch) const {
  return ch.paused ? ch.played : ch.played + (clock_.now() - ch.runStart);
}

void RecordingAudioDevice::pause(int channel) {
  if (!valid(channel)) return;
  calls_.push_back({"pause", channel, "", 0});
  Channel& ch = channels_[static_cast<std::size_t>(channel - 1)];
  if (!isBusy(channel) || ch.paused) return;
  // Has to come before the flag is set, since playedNow stops counting the current run once the
  // channel is paused.
  ch.played = playedNow(ch);
  ch.paused = true;
}

void RecordingAudioDevice::resume(int channel) {
  if (!valid(channel)) return;
  calls_.push_back({"resume", channel, "", 0});
  Channel& ch = channels_[static_cast<std::size_t>(channel - 1)];
  if (!isBusy(channel) || !ch.paused) return;
  ch.paused = false;
  // Starts a new run, so the time spent paused is left out.
  ch.runStart = clock_.now();
}

void RecordingAudioDevice::stop(int channel) {
  if (!valid(channel)) return;
  calls_.push_back({"stop", channel, "", 0});
  Channel& ch = channels_[static_cast<std::size_t>(channel - 1)];
  clear(ch);
}

bool RecordingAudioDevice::isBusy(int channel) const {
  if (!valid(channel)) return false;
  const Channel& ch = channels_[static_cast<std::size_t>(channel - 1)];
  if (!ch.sound) return false;
  // A 1000 ms sound is no longer busy at exactly 1000. A paused one stays busy, because its played
  // time stands still.
  return ch.endless || playedNow(ch) < ch.total;
}

std::optional<std::string> RecordingAudioDevice::playing(int channel) const {
  if (!isBusy(channel)) return std::nullopt;
  return channels_[static_cast<std::size_t>(channel - 1)].path;
}

// A sound that has ended is not paused, whatever its flag says.
bool RecordingAudioDevice::paused(int channel) const {
  return isBusy(channel) && channels_[static_cast<std::size_t>(channel - 1)].paused;
}

double RecordingAudioDevice::volume(int channel) const {
  return valid(channel) ? channels_[static_cast<std::size_t>(channel - 1)].volume : 0;
}

// Only logged and remembered; the channels are not affected.
void RecordingAudioDevice::setExclusiveMix(bool exclusive) {
  calls_.push_back({"exclusiveMix", 0, "", exclusive ? 1.0 : 0.0});
  exclusive_ = exclusive;
}

}  // namespace platform
