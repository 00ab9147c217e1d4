/*
 * Plays one-shot effects on free channels and a single looped track on the music channel, working
 * from one state record on whichever platform is current. Until init has loaded the effects and
 * chimes, calls for them find nothing and stay silent. Music changes go through switchMusic, whose
 * timer callback swaps the track between two fades, so the recorded path changes only when that
 * callback runs. Muting works on the master volume, apart from the channel volume that the fades
 * use.
 */
#include "core/SoundController.hpp"

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "platform/audio.hpp"
#include "platform/files.hpp"
#include "platform/handle.hpp"
#include "platform/platform.hpp"
#include "platform/random.hpp"
#include "platform/timers.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game::SoundController {

namespace {

using SoundPtr = std::shared_ptr<platform::Sound>;

struct State {
  bool muted = false;
  std::map<std::string, SoundPtr, std::less<>> effects;
  std::vector<SoundPtr> chimes;
  std::string dogId;
  std::vector<SoundPtr> barks;
  SoundPtr death;
  SoundPtr music;
  // Written in the switch callback, so while a switch is pending it still names the old track.
  std::optional<std::string> musicPath;
  platform::Handle switchTimer;
  double inGameVolume = 1;  // the setting, read once at init
};

State& state() {
  static State s;
  return s;
}

platform::Audio& audio() { return platform::current().audio(); }

SoundPtr load(const std::string& path) {
  auto& p = platform::current();
  return p.audio().loadSound(p.files().resourcePath(path).string());
}

// An effect on the first free channel, at full channel volume. When no channel is free the play returns 0,
// which for the volume would mean the master: nothing else is touched then.
void playEffect(const SoundPtr& sound) {
  if (!sound) return;
  const int channel = audio().play(sound);
  if (channel > 0) audio().setVolume(1, channel);
}

double inGameVolume() { return state().inGameVolume; }

// The first theme whose id matches the session's home page theme decides; a match without music,
// like no match at all, gives the main theme.
std::string homeThemeMusic() {
  for (const auto& theme : themes()) {
    if (theme.id == Session::homePageTheme) return theme.music.value_or(kMainTheme);
  }
  return kMainTheme;
}

void releaseDog(State& s) {
  for (const auto& b : s.barks) audio().dispose(b);
  if (s.death) audio().dispose(s.death);
  s.barks.clear();
  s.death.reset();
}

}  // namespace

bool muted() { return state().muted; }

void init() {
  State& s = state();
  s.inGameVolume = setup().inGameVolume;
  // The desktop has no audio session; the platform's audio owns the mixing mode on every target.
  audio().setExclusiveMix(true);
  audio().reserveChannels(kMusicChannel);
  static constexpr std::array<std::pair<const char*, const char*>, 5> kEffects = {{
      {"tap", "sound/snd_tap.mp3"},
      {"jump", "sound/snd_jump.mp3"},
      {"game_over", "sound/snd_game_over.mp3"},
      {"checkpoint", "sound/snd_checkpoint.mp3"},
      {"teleport", "sound/teleport.mp3"},
  }};
  for (const auto& [key, path] : kEffects) s.effects[key] = load(path);
  // Effects are replaced by key but chimes are appended, so a second init without this clear would
  // hold sixteen.
  s.chimes.clear();
  for (int i = 1; i <= 8; ++i) s.chimes.push_back(load("sound/chimes" + vandrel::numberToText(i) + ".mp3"));
  setMuted(!Session::sound, true);
}

void loadDogSpecificSounds(const DogAttributes& dog) {
  State& s = state();
  if (dog.id == s.dogId) return;
  releaseDog(s);
  for (const auto& path : dog.sndBark) s.barks.push_back(load(path));
  s.death = load(dog.sndDeath);
  s.dogId = dog.id;
}

void playSound(std::string_view key) {
  const State& s = state();
  const auto it = s.effects.find(key);
  if (it != s.effects.end()) playEffect(it->second);
}

void bark() {
  const State& s = state();
  if (s.barks.empty()) return;
  // The draw is used as 1-based, hence the i - 1 below: with three barks, a 3 plays index 2.
  const int i = platform::current().random().integer(static_cast<int>(s.barks.size()));
  playEffect(s.barks[static_cast<std::size_t>(i - 1)]);
}

void star() {
  const State& s = state();
  if (s.chimes.empty()) return;
  const int i = platform::current().random().integer(static_cast<int>(s.chimes.size()));
  playEffect(s.chimes[static_cast<std::size_t>(i - 1)]);
}

void playDeath() { playEffect(state().death); }

void fadeTheme(std::optional<double> time, double volume) {
  const double t = time.value_or(kDefaultFadeTime);
  if (t == 0) {
    audio().setVolume(volume, kMusicChannel);
  } else {
    audio().fade(kMusicChannel, t, volume);
  }
}

void switchMusic(const std::string& path, double volume, std::optional<double> time) {
  State& s = state();
  // Without this, the older switch's callback could still fire and replace the newer track.
  s.switchTimer.cancel();
  const double t = time.value_or(kDefaultSwitchTime);
  // With the default 500 this fades out for 250 ms and the callback fades in for another 250. A
  // time of 0 sets the volume at once, yet the swap still goes through the timer.
  fadeTheme(t / 2, 0);
  // The path is captured by value because the caller's string may be gone when the timer fires.
  s.switchTimer =
      platform::current().timers().performWithDelay(t / 2, [path, volume, t](const platform::TimerEvent&) {
        State& st = state();
        audio().stop(kMusicChannel);
        if (st.music) audio().dispose(st.music);
        st.musicPath = path;
        st.music = load(path);
        // Silenced before play, so the new track does not start at a volume left on the channel.
        audio().setVolume(0, kMusicChannel);
        audio().play(st.music, platform::PlayOptions{.channel = kMusicChannel, .loops = -1});
        fadeTheme(t / 2, volume);
      });
}

void playMainTheme() {
  // Any recorded track counts, a run's track theme included: it keeps playing and only its volume
  // fades to 1.
  if (!state().musicPath) {
    switchMusic(homeThemeMusic(), 1, 0);
  } else {
    fadeTheme(std::nullopt, 1);
  }
}

void playTrackTheme(const ThemeAttributes& theme) {
  const std::string path = theme.music.value_or(kMainTheme);
  if (state().musicPath && *state().musicPath == path) {
    fadeTheme(std::nullopt, inGameVolume());
  } else {
    switchMusic(path, inGameVolume());
  }
}

void switchMute() { setMuted(!state().muted, false); }

void setMuted(bool mute, bool dontStore) {
  state().muted = mute;
  if (mute) {
    audio().setVolume(0);
    audio().pause(kMusicChannel);
  } else {
    audio().setVolume(1);
    audio().resume(kMusicChannel);
  }
  if (!dontStore) {
    Session::sound = !mute;
    Session::storeSession();
  }
}

void pauseTheme() {
  if (state().music) audio().pause(kMusicChannel);
}

void resumeTheme() {
  if (state().music) audio().resume(kMusicChannel);
}

std::optional<std::string> musicPath() { return state().musicPath; }
bool switchPending() { return state().switchTimer.active(); }
std::string loadedDogId() { return state().dogId; }

void reset() {
  State& s = state();
  // The sounds belong to an Audio that may be gone; dropping the references only unloads through a live link.
  s.switchTimer.cancel();
  // Also puts muted and inGameVolume back to their defaults, so init must run again before effects
  // can play.
  s = State{};
}

}  // namespace game::SoundController
