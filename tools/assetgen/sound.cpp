// The game's sounds below <out>/sound/: effects, star chimes, the dogs' barks and death sounds, and the tunes.
// Everything is synthesised here and encoded as constant-bit-rate MP3 at 44.1 kHz, mono, with an "Info"
// header frame (encoder delay and padding, so players can loop the tunes without a gap) and no ID3 tag, so
// the bytes depend only on the code.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "dog_art.hpp"
#include "files.hpp"
#include "generators.hpp"
#include "parallel.hpp"
#include "sound_effects.hpp"
#include "sound_music.hpp"

namespace assetgen {

namespace {

using sound::Samples;

struct LameDeleter {
  void operator()(lame_global_flags* gf) const { lame_close(gf); }
};

std::string encodeMp3(const Samples& pcm, int kbps, const std::string& what) {
  std::unique_ptr<lame_global_flags, LameDeleter> gf(lame_init());
  if (!gf) throw std::runtime_error("assetgen: cannot start the MP3 encoder for " + what);
  lame_set_num_channels(gf.get(), 1);
  lame_set_in_samplerate(gf.get(), sound::kSampleRate);
  lame_set_out_samplerate(gf.get(), sound::kSampleRate);
  lame_set_mode(gf.get(), MONO);
  lame_set_VBR(gf.get(), vbr_off);
  lame_set_brate(gf.get(), kbps);
  lame_set_quality(gf.get(), 5);
  lame_set_bWriteVbrTag(gf.get(), 1);
  lame_set_write_id3tag_automatic(gf.get(), 0);
  if (lame_init_params(gf.get()) < 0) throw std::runtime_error("assetgen: bad MP3 encoder settings for " + what);

  std::vector<short> pcm16(pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    pcm16[i] = static_cast<short>(std::lround(std::clamp(pcm[i], -1.0f, 1.0f) * 32767.0f));
  }
  const int n = static_cast<int>(pcm16.size());
  std::vector<unsigned char> out(static_cast<std::size_t>(n) * 5 / 4 + 7200 + 8192);
  const int written =
      lame_encode_buffer(gf.get(), pcm16.data(), pcm16.data(), n, out.data(), static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("assetgen: MP3 encoding failed for " + what);
  const int flushed = lame_encode_flush(gf.get(), out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) throw std::runtime_error("assetgen: MP3 encoding failed for " + what);
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(flushed));
  // The stream starts with a placeholder frame that the "Info" header frame replaces.
  unsigned char tag[2880];
  const std::size_t tagSize = lame_get_lametag_frame(gf.get(), tag, sizeof tag);
  if (tagSize == 0 || tagSize > out.size()) {
    throw std::runtime_error("assetgen: MP3 encoder gave no header frame for " + what);
  }
  std::memcpy(out.data(), tag, tagSize);
  return std::string(reinterpret_cast<const char*>(out.data()), out.size());
}

struct SoundJob {
  std::string path;  // below the output root
  int kbps;
  std::function<Samples()> render;
};

// A dog's voices: one per bark the catalogue lists, in its order, and the death cry.
struct DogVoices {
  std::vector<sound::DogVoice> barks;
  sound::DogVoice death;
};

DogVoices voicesOf(Breed breed) {
  using V = sound::DogVoice;
  switch (breed) {
    case Breed::jackRussell:  // a small terrier: high, short yaps
      return {
          {V{560, 0.11, 1500, 0.10, 1, 101}, V{650, 0.085, 1750, 0.05, 1, 102}, V{520, 0.1, 1400, 0.15, 2, 103}},
          V{560, 0.11, 1500, 0.10, 1, 104}};
    case Breed::corgi:  // a quick, slightly husky double bark
      return {{V{430, 0.13, 1150, 0.25, 2, 201}}, V{430, 0.13, 1150, 0.2, 1, 202}};
    case Breed::collie:  // a full, open "woof"
      return {{V{320, 0.2, 850, 0.2, 1, 301}}, V{320, 0.2, 850, 0.2, 1, 302}};
    case Breed::boxer:  // deep and gruff
      return {{V{170, 0.24, 600, 0.6, 1, 401}}, V{170, 0.24, 600, 0.5, 1, 402}};
  }
  throw std::logic_error("assetgen: no voice for this dog");
}

std::vector<SoundJob> jobs(const Catalogue& catalogue) {
  constexpr int kEffectKbps = 64;
  constexpr int kMusicKbps = 96;
  std::vector<SoundJob> out;
  const std::pair<const char*, const char*> effects[] = {{"tap", "sound/snd_tap.mp3"},
                                                         {"jump", "sound/snd_jump.mp3"},
                                                         {"game_over", "sound/snd_game_over.mp3"},
                                                         {"checkpoint", "sound/snd_checkpoint.mp3"},
                                                         {"teleport", "sound/teleport.mp3"}};
  for (const auto& [name, path] : effects) {
    out.push_back({path, kEffectKbps, [name = std::string(name)] { return sound::renderEffect(name); }});
  }
  for (int i = 1; i <= 8; ++i) {
    out.push_back(
        {"sound/chimes" + std::to_string(i) + ".mp3", kEffectKbps, [i] { return sound::renderChime(i); }});
  }
  // The dogs' and themes' sounds lie where the catalogues say the game finds them.
  for (const DogEntry& dog : catalogue.dogs()) {
    const DogVoices voices = voicesOf(breedOf(dog.id));
    if (dog.barks.size() > voices.barks.size()) {
      throw std::runtime_error("assetgen: the catalogue lists more barks for " + dog.id + " than it has voices");
    }
    for (std::size_t i = 0; i < dog.barks.size(); ++i) {
      out.push_back({dog.barks[i], kEffectKbps, [v = voices.barks[i]] { return sound::renderBark(v); }});
    }
    out.push_back({dog.death, kEffectKbps, [v = voices.death] { return sound::renderDeath(v); }});
  }
  // The main theme plays on the menus and in the themes without music of their own.
  out.push_back(
      {"sound/themes/main_theme.mp3", kMusicKbps, [] { return sound::renderSong(sound::songFor("main_theme")); }});
  for (const ThemeEntry& theme : catalogue.themes()) {
    if (theme.music.empty()) continue;
    out.push_back({theme.music, kMusicKbps, [id = theme.id] { return sound::renderSong(sound::songFor(id)); }});
  }
  return out;
}

}  // namespace

void generateSounds(Context& ctx) {
  std::vector<std::function<void()>> tasks;
  for (SoundJob& job : jobs(ctx.catalogue())) {
    tasks.push_back([&ctx, job = std::move(job)] {
      writeFile(ctx.out() / job.path, encodeMp3(job.render(), job.kbps, job.path));
    });
  }
  runParallel(std::move(tasks));
}

}  // namespace assetgen
