#include "platform/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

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

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool validChannel(int channel) { return channel >= 1 && channel <= kChannels; }

// Owns the opened mixer: closing it is the last thing the device does, after every chunk is freed.
class MixerSession final {
 public:
  MixerSession() : audio_(SDL_INIT_AUDIO) {
    Mix_Init(MIX_INIT_MP3);  // MP3 may also be built in; a failure here shows up as load failures
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      Mix_Quit();
      throw std::runtime_error(Mix_GetError());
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

// Short sounds are decoded whole at load and mixed on their channel. A long one plays on the mixer's single
// music stream, read from its file as it plays, for whichever channel asks first; while another channel holds
// that stream, it is decoded whole on its first play and mixed on its channel like a short one.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() { volumes_.fill(1.0); }  // the mixer's channels start at full volume
  ~SdlAudioDevice() override {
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
    if (entry.music && !musicStreamBusy()) {
      Mix_HaltChannel(channel - 1);
      Mix_VolumeMusic(mixerVolume(volumes_[static_cast<std::size_t>(channel - 1)]));
      // The stream counts plays, not repeats: 0 and 1 both play once.
      if (Mix_PlayMusic(entry.music.get(), loops < 0 ? -1 : loops == 0 ? 0 : loops + 1) != 0) return false;
      musicChannel_ = channel;
      musicSound_ = sound;
      return true;
    }
    if (!entry.chunk) entry.chunk.reset(Mix_LoadWAV(entry.file.string().c_str()));
    if (!entry.chunk) return false;
    return Mix_PlayChannel(channel - 1, entry.chunk.get(), loops) != -1;
  }

  void setVolume(int channel, double volume) override {
    if (!validChannel(channel)) return;
    const double v = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    volumes_[static_cast<std::size_t>(channel - 1)] = v;
    Mix_Volume(channel - 1, mixerVolume(v));
    if (channel == musicChannel_) Mix_VolumeMusic(mixerVolume(v));
  }

  void pause(int channel) override {
    if (!validChannel(channel)) return;
    if (channel == musicChannel_) {
      Mix_PauseMusic();
    } else {
      Mix_Pause(channel - 1);
    }
  }
  void resume(int channel) override {
    if (!validChannel(channel)) return;
    if (channel == musicChannel_) {
      Mix_ResumeMusic();
    } else {
      Mix_Resume(channel - 1);
    }
  }
  void stop(int channel) override {
    if (!validChannel(channel)) return;
    if (channel == musicChannel_) releaseMusic();
    Mix_HaltChannel(channel - 1);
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
    musicChannel_ = 0;
    musicSound_ = 0;
  }

  MixerSession session_;
  std::unordered_map<SoundId, Entry> sounds_;
  SoundId nextId_ = 1;
  std::array<double, kChannels> volumes_{};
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
