#include "platform/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/gain_ramp.hpp"
#include "platform/sdl/sdl_subsystem.hpp"

namespace platform {
namespace {

constexpr int kChannels = 32;
// Sound files from this size on (compressed: the music, half a minute or more) are streamed from the file
// rather than decoded whole: decoded, a 30-second tune takes 5 MB where its file takes 370 KB.
constexpr std::uintmax_t kStreamFromBytes = std::uintmax_t{128} * 1024;

struct ChunkDeleter {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
struct MusicDeleter {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

bool validChannel(int channel) { return channel >= 1 && channel <= kChannels; }

constexpr int kOutputChannels = 2;
// Samples one mixing call can hold: far above the 1024 frames asked for.
constexpr std::size_t kMixSamples = std::size_t{16384} * kOutputChannels;

// Owns the opened mixer: closing it is the last thing the device does, after every chunk is freed.
class MixerSession final {
 public:
  MixerSession() : audio_(SDL_INIT_AUDIO) {
    Mix_Init(MIX_INIT_MP3);  // MP3 may also be built in; a failure here shows up as load failures
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, kOutputChannels, 1024) != 0) {
      Mix_Quit();
      throw std::runtime_error(Mix_GetError());
    }
    // The volume ramps scale 16-bit stereo; the mixer was asked for exactly that and may not change the format.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS ||
        channels != kOutputChannels) {
      Mix_CloseAudio();
      Mix_Quit();
      throw std::runtime_error("the mixer opened in another format than 16-bit stereo");
    }
    Mix_AllocateChannels(kChannels);
  }
  ~MixerSession() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
  }
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

 private:
  SdlSubsystem audio_;
};

// One voice of the mix: a mixer channel or the music stream. The game's thread sets what the voice should do,
// the mixing thread ramps its gain there and pauses or resumes it once the ramp has reached silence.
struct Voice {
  std::atomic<float> volume{1};
  std::atomic<bool> restart{false};  // the next mixed samples are the sound's first: ramp up from silence
  std::atomic<bool> wantPaused{false};
  // Mixing thread only.
  GainRamp ramp;
  bool paused = false;
  std::size_t offset = 0;  // samples of the current mixing call already summed

  [[nodiscard]] double target() const { return wantPaused ? 0.0 : static_cast<double>(volume); }
};

// Short sounds are decoded whole at load and mixed on their channel. A long one plays on the mixer's single
// music stream, read from its file as it plays, for whichever channel asks first; while another channel holds
// that stream, it is decoded whole on its first play and mixed on its channel like a short one.
//
// The mixer's own volumes stay at full: every voice's gain is ramped here, sample by sample, so that no change
// of volume, pause, resume or start is a step. Each channel's samples are summed by its effect and silenced for
// the mixer; after the mixer has put the music into the output, the post-mix effect ramps it and adds the sum.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() {
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    if (Mix_RegisterEffect(MIX_CHANNEL_POST, &SdlAudioDevice::mixPost, nullptr, this) == 0) {
      throw std::runtime_error(Mix_GetError());
    }
  }
  ~SdlAudioDevice() override {
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &SdlAudioDevice::mixPost);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    sounds_.clear();  // before session_ closes the mixer
  }

  int channelCount() const override { return kChannels; }

  std::optional<SoundId> load(const std::string&, const std::filesystem::path& file) override {
    Entry entry{nullptr, nullptr, file};
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size >= kStreamFromBytes) entry.music.reset(Mix_LoadMUS(file.string().c_str()));
    if (!entry.music) {
      entry.chunk.reset(Mix_LoadWAV(file.string().c_str()));
      if (!entry.chunk) return std::nullopt;
    }
    const SoundId id = nextId_++;
    sounds_.emplace(id, std::move(entry));
    return id;
  }

  void unload(SoundId sound) override {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    // The mixer must not keep reading a freed chunk or stream.
    if (musicChannel_ != 0 && musicSound_ == sound) releaseMusic();
    if (it->second.chunk) {
      for (int c = 0; c < kChannels; ++c) {
        if (Mix_GetChunk(c) == it->second.chunk.get()) Mix_HaltChannel(c);
      }
    }
    sounds_.erase(it);
  }

  bool play(int channel, SoundId sound, int loops) override {
    if (!validChannel(channel)) return false;
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return false;
    Entry& entry = it->second;
    if (channel == musicChannel_) releaseMusic();  // replaced, whatever comes next
    Voice& voice = voices_[static_cast<std::size_t>(channel - 1)];
    if (entry.music && !musicStreamBusy()) {
      Mix_HaltChannel(channel - 1);
      // The stream is silent now, so the first mixing call that finds it playing holds the tune's first samples.
      music_.volume = voice.volume.load();
      music_.wantPaused = false;
      music_.restart = true;
      // The stream counts plays, not repeats: 0 and 1 both play once.
      if (Mix_PlayMusic(entry.music.get(), loops < 0 ? -1 : loops == 0 ? 0 : loops + 1) != 0) return false;
      musicChannel_ = channel;
      musicSound_ = sound;
      return true;
    }
    if (!entry.chunk) entry.chunk.reset(Mix_LoadWAV(entry.file.string().c_str()));
    if (!entry.chunk) return false;
    // A channel loses its effects when its sound ends or is replaced; it gets its summing effect anew before it
    // starts, so that not one sample is mixed without its ramp.
    Mix_HaltChannel(channel - 1);
    Mix_UnregisterAllEffects(channel - 1);
    voice.wantPaused = false;
    voice.restart = true;
    if (Mix_RegisterEffect(channel - 1, &SdlAudioDevice::mixChannel, nullptr, &voice) == 0) return false;
    return Mix_PlayChannel(channel - 1, entry.chunk.get(), loops) != -1;
  }

  void setVolume(int channel, double volume) override {
    if (!validChannel(channel)) return;
    const auto v = static_cast<float>(std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0));
    voices_[static_cast<std::size_t>(channel - 1)].volume = v;
    if (channel == musicChannel_) music_.volume = v;
  }

  // A pause ramps the voice to silence first; the mixing thread pauses it there. A resume ramps it back up.
  void pause(int channel) override {
    if (!validChannel(channel)) return;
    (channel == musicChannel_ ? music_ : voices_[static_cast<std::size_t>(channel - 1)]).wantPaused = true;
  }
  void resume(int channel) override {
    if (!validChannel(channel)) return;
    (channel == musicChannel_ ? music_ : voices_[static_cast<std::size_t>(channel - 1)]).wantPaused = false;
  }
  void stop(int channel) override {
    if (!validChannel(channel)) return;
    if (channel == musicChannel_) releaseMusic();
    Mix_HaltChannel(channel - 1);
    voices_[static_cast<std::size_t>(channel - 1)].wantPaused = false;
  }

  // Asked of the mixer on the game's thread; the mixer's own thread never calls into the game.
  bool isBusy(int channel) const override {
    if (!validChannel(channel)) return false;
    return channel == musicChannel_ ? Mix_PlayingMusic() != 0 : Mix_Playing(channel - 1) != 0;
  }

  void setExclusiveMix(bool) override {}

 private:
  struct Entry {
    ChunkPtr chunk;  // decoded whole: a short sound, or a long one played beside the stream
    MusicPtr music;  // a long sound's stream
    std::filesystem::path file;
  };

  // Whether the music stream plays (or holds paused) a channel's sound.
  [[nodiscard]] bool musicStreamBusy() const { return musicChannel_ != 0 && Mix_PlayingMusic() != 0; }

  void releaseMusic() {
    Mix_HaltMusic();
    music_.wantPaused = false;
    musicChannel_ = 0;
    musicSound_ = 0;
  }

  // Mixing thread: a channel's samples, ramped, into the sum; the mixer itself mixes silence for it.
  static void mixChannel(int, void* stream, int len, void* udata) {
    auto* voice = static_cast<Voice*>(udata);
    auto* samples = static_cast<std::int16_t*>(stream);
    const auto count = static_cast<std::size_t>(len) / sizeof(std::int16_t);
    if (voice->restart.exchange(false)) voice->ramp.reset(0);
    // The mixer hands a channel's samples over in order from the start of the call (a looping sound in pieces).
    const std::size_t room = kMixSamples - std::min(kMixSamples, voice->offset);
    const std::size_t n = std::min(count, room) / kOutputChannels * kOutputChannels;
    voice->ramp.addInto(samples, sum().data() + voice->offset, static_cast<int>(n / kOutputChannels),
                        kOutputChannels, voice->target());
    voice->offset += count;
    std::fill(samples, samples + count, std::int16_t{0});
  }

  // Mixing thread, last: the output holds the music alone; ramp it, add the channels' sum, and carry out the
  // pauses and resumes whose ramps are done.
  static void mixPost(int, void* stream, int len, void* udata) {
    auto* self = static_cast<SdlAudioDevice*>(udata);
    auto* samples = static_cast<std::int16_t*>(stream);
    const std::size_t count = std::min(static_cast<std::size_t>(len) / sizeof(std::int16_t), kMixSamples);
    std::array<float, kMixSamples>& total = sum();
    Voice& music = self->music_;
    if (music.restart && Mix_PlayingMusic() != 0) {
      music.restart = false;
      music.ramp.reset(0);
    }
    music.ramp.addInto(samples, total.data(), static_cast<int>(count / kOutputChannels), kOutputChannels,
                       music.target());
    for (std::size_t i = 0; i < count; ++i) {
      samples[i] = toSample(total[i]);
      total[i] = 0;
    }
    settlePause(
        music, [] { Mix_PauseMusic(); }, [] { Mix_ResumeMusic(); });
    for (int c = 0; c < kChannels; ++c) {
      Voice& voice = self->voices_[static_cast<std::size_t>(c)];
      voice.offset = 0;
      settlePause(
          voice, [c] { Mix_Pause(c); }, [c] { Mix_Resume(c); });
    }
  }

  template <typename Pause, typename Resume>
  static void settlePause(Voice& voice, Pause&& pauseNow, Resume&& resumeNow) {
    if (voice.wantPaused && !voice.paused && voice.ramp.current() <= 0) {
      pauseNow();
      voice.paused = true;
    } else if (!voice.wantPaused && voice.paused) {
      resumeNow();
      voice.paused = false;
    }
  }

  // The channels' sum of the mixing call in progress; only the mixing thread touches it.
  static std::array<float, kMixSamples>& sum() {
    static std::array<float, kMixSamples> s{};
    return s;
  }

  MixerSession session_;
  std::unordered_map<SoundId, Entry> sounds_;
  SoundId nextId_ = 1;
  std::array<Voice, kChannels> voices_{};
  Voice music_;
  int musicChannel_ = 0;  // the channel the music stream plays for; 0: none
  SoundId musicSound_ = 0;
};

}  // namespace

namespace {

// Whether opening the mixer can succeed at all. Where there is plainly no sound output, SDL would still try
// each of its drivers in turn (and wait for their threads on the way out), which costs tens of milliseconds
// of start-up for nothing. A driver asked for by name is always tried.
bool soundOutputMayExist() {
#if defined(__linux__)
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver != nullptr && *driver != '\0') return true;
  std::error_code ec;
  if (std::getenv("PULSE_SERVER") != nullptr) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    const std::filesystem::path dir(runtime);
    if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec)) {
      return true;
    }
  }
  for (const char* path : {"/dev/snd", "/dev/dsp", "/dev/audio"}) {
    if (std::filesystem::exists(path, ec)) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

std::unique_ptr<AudioDevice> makeSdlAudioDevice() {
  if (!soundOutputMayExist()) {
    std::fprintf(stderr, "audio: no sound device; running silent\n");
    return makeSilentAudioDevice();
  }
  try {
    return std::make_unique<SdlAudioDevice>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "audio: no sound device (%s); running silent\n", e.what());
    return makeSilentAudioDevice();
  }
}

}  // namespace platform
