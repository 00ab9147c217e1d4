#include "platform/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/sdl/sdl_subsystem.hpp"

namespace platform {
namespace {

constexpr int kChannels = 32;

struct ChunkDeleter {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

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
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
  }
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

 private:
  SdlSubsystem audio_;
};

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override {
    Mix_HaltChannel(-1);
    sounds_.clear();  // before session_ closes the mixer
  }

  int channelCount() const override { return kChannels; }

  std::optional<SoundId> load(const std::string&, const std::filesystem::path& file) override {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) return std::nullopt;
    const SoundId id = nextId_++;
    sounds_.emplace(id, ChunkPtr(chunk));
    return id;
  }

  void unload(SoundId sound) override {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    // The mixer must not keep reading a freed chunk.
    for (int c = 0; c < kChannels; ++c) {
      if (Mix_GetChunk(c) == it->second.get()) Mix_HaltChannel(c);
    }
    sounds_.erase(it);
  }

  bool play(int channel, SoundId sound, int loops) override {
    if (!validChannel(channel)) return false;
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return false;
    return Mix_PlayChannel(channel - 1, it->second.get(), loops) != -1;
  }

  void setVolume(int channel, double volume) override {
    if (!validChannel(channel)) return;
    const double v = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    Mix_Volume(channel - 1, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  }

  void pause(int channel) override {
    if (validChannel(channel)) Mix_Pause(channel - 1);
  }
  void resume(int channel) override {
    if (validChannel(channel)) Mix_Resume(channel - 1);
  }
  void stop(int channel) override {
    if (validChannel(channel)) Mix_HaltChannel(channel - 1);
  }

  // Asked of the mixer on the game's thread; the mixer's own thread never calls into the game.
  bool isBusy(int channel) const override { return validChannel(channel) && Mix_Playing(channel - 1) != 0; }

  void setExclusiveMix(bool) override {}

 private:
  MixerSession session_;
  std::unordered_map<SoundId, ChunkPtr> sounds_;
  SoundId nextId_ = 1;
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
