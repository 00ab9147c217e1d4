// The generated sounds: every path the sound module and the catalogues name is an MPEG-1 Layer III stream at
// 44.1 kHz from its first byte to its last, without tags, and of a length that suits its use.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "asset_test_support.hpp"

namespace {

using assettest::kRes;
using assettest::readFile;

struct Stream {
  int frames = 0;           // audio frames, the header frame not counted
  bool infoHeader = false;  // the first frame is a "Xing"/"Info" header frame
  double seconds() const { return frames * 1152.0 / 44100.0; }
};

// Walks the frames of an MPEG-1 Layer III stream at 44.1 kHz; returns nothing unless every byte belongs to a
// frame with a valid header of that kind.
std::optional<Stream> walkFrames(const std::string& b) {
  static constexpr int kKbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  Stream s;
  std::size_t at = 0;
  int index = 0;
  while (at < b.size()) {
    if (at + 4 > b.size()) return std::nullopt;
    const auto h = [&](std::size_t i) { return static_cast<unsigned char>(b[at + i]); };
    const bool sync = h(0) == 0xFF && (h(1) & 0xE0) == 0xE0;
    const bool mpeg1 = ((h(1) >> 3) & 3) == 3;
    const bool layer3 = ((h(1) >> 1) & 3) == 1;
    const int bitrate = kKbps[(h(2) >> 4) & 15];
    const bool rate44k = ((h(2) >> 2) & 3) == 0;
    if (!sync || !mpeg1 || !layer3 || bitrate == 0 || !rate44k) return std::nullopt;
    const std::size_t length = 144000 * static_cast<std::size_t>(bitrate) / 44100 + ((h(2) >> 1) & 1);
    if (at + length > b.size()) return std::nullopt;
    if (index == 0) {
      const std::string frame = b.substr(at, length);
      s.infoHeader = frame.find("Info") != std::string::npos || frame.find("Xing") != std::string::npos;
    }
    if (index > 0 || !s.infoHeader) ++s.frames;
    at += length;
    ++index;
  }
  return s;
}

enum class Kind { effect, tune };

// The paths the sound module names, and the dogs' and themes' sounds as the catalogues name them.
std::map<std::string, Kind> soundPaths() {
  std::map<std::string, Kind> paths = {
      {"sound/snd_tap.mp3", Kind::effect},          {"sound/snd_jump.mp3", Kind::effect},
      {"sound/snd_game_over.mp3", Kind::effect},    {"sound/snd_checkpoint.mp3", Kind::effect},
      {"sound/teleport.mp3", Kind::effect},         {"sound/themes/main_theme.mp3", Kind::tune},
      {"sound/dogs/jrt/bark1.mp3", Kind::effect},   {"sound/dogs/jrt/bark2.mp3", Kind::effect},
      {"sound/dogs/jrt/bark3.mp3", Kind::effect},   {"sound/dogs/jrt/death.mp3", Kind::effect},
      {"sound/dogs/corgi/bark.mp3", Kind::effect},  {"sound/dogs/corgi/death.mp3", Kind::effect},
      {"sound/dogs/collie/bark.mp3", Kind::effect}, {"sound/dogs/collie/death.mp3", Kind::effect},
      {"sound/dogs/boxer/bark.mp3", Kind::effect},  {"sound/dogs/boxer/death.mp3", Kind::effect},
  };
  for (int i = 1; i <= 8; ++i) paths["sound/chimes" + std::to_string(i) + ".mp3"] = Kind::effect;
  for (const char* theme : {"medieval", "mountains", "night", "space", "train"}) {
    paths[std::string("sound/themes/") + theme + ".mp3"] = Kind::tune;
  }
  if (std::ifstream dogs(kRes / "dogs.json"); dogs) {
    for (const auto& dog : nlohmann::json::parse(dogs)) {
      for (const auto& bark : dog.at("sndBark")) paths.emplace(bark.get<std::string>(), Kind::effect);
      paths.emplace(dog.at("sndDeath").get<std::string>(), Kind::effect);
    }
  }
  if (std::ifstream themes(kRes / "themes.json"); themes) {
    for (const auto& theme : nlohmann::json::parse(themes)) {
      if (theme.contains("music")) paths.emplace(theme.at("music").get<std::string>(), Kind::tune);
    }
  }
  return paths;
}

TEST(SoundFiles, EveryNamedSoundIsAnUntaggedMp3At44kHzOfFittingLength) {
  for (const auto& [path, kind] : soundPaths()) {
    SCOPED_TRACE(path);
    const std::string bytes = readFile(kRes / path);
    ASSERT_FALSE(bytes.empty());
    // No ID3 tags: they would carry nothing but could carry a date.
    EXPECT_NE(bytes.compare(0, 3, "ID3"), 0);
    if (bytes.size() >= 128) {
      EXPECT_NE(bytes.compare(bytes.size() - 128, 3, "TAG"), 0);
    }
    const auto stream = walkFrames(bytes);
    ASSERT_TRUE(stream.has_value()) << "not an MPEG-1 Layer III stream at 44.1 kHz throughout";
    // The header frame gives players the encoder delay and padding, so the tunes loop without a gap.
    EXPECT_TRUE(stream->infoHeader);
    if (kind == Kind::tune) {
      EXPECT_GE(stream->seconds(), 15.0);
      EXPECT_LE(stream->seconds(), 40.0);
    } else {
      EXPECT_GE(stream->seconds(), 0.03);
      EXPECT_LE(stream->seconds(), 3.0);
    }
  }
}

// Each file is its own sound: no chime, bark, death sound or tune is a copy of another.
TEST(SoundFiles, NoTwoSoundsAreTheSame) {
  std::map<std::string, std::string> seen;
  for (const auto& [path, kind] : soundPaths()) {
    const std::string bytes = readFile(kRes / path);
    const auto [it, inserted] = seen.emplace(bytes, path);
    EXPECT_TRUE(inserted) << path << " is a copy of " << it->second;
  }
}

// The largest magnitude of the decoded stream, as a fraction of full scale; nothing when it decodes to nothing.
std::optional<double> decodedPeak(const std::string& bytes) {
  hip_t decoder = hip_decode_init();
  std::vector<short> left(1152 * 8), right(1152 * 8);
  auto* in = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  int peak = 0;
  long samples = 0;
  constexpr std::size_t kPiece = 512;
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    const auto length = static_cast<std::size_t>(std::min(kPiece, bytes.size() - at));
    int got = hip_decode1(decoder, in + at, length, left.data(), right.data());
    while (got > 0) {
      for (int i = 0; i < got; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(left[static_cast<std::size_t>(i)])));
      samples += got;
      got = hip_decode1(decoder, in, 0, left.data(), right.data());
    }
  }
  hip_decode_exit(decoder);
  if (samples == 0) return std::nullopt;
  return peak / 32768.0;
}

// The mixer adds what plays at once: a tune with the two loudest effects over it stays below full scale, so
// barks, chimes and the death sound over the music never clip.
TEST(SoundFiles, EveryTuneWithTheTwoLoudestEffectsOverItStaysBelowFullScale) {
  double loudest = 0, second = 0;
  std::map<std::string, double> tunes;
  for (const auto& [path, kind] : soundPaths()) {
    SCOPED_TRACE(path);
    const auto peak = decodedPeak(readFile(kRes / path));
    ASSERT_TRUE(peak.has_value()) << "decodes to nothing";
    EXPECT_LT(*peak, kind == Kind::tune ? 0.4 : 0.3);
    if (kind == Kind::tune) {
      tunes[path] = *peak;
    } else if (*peak > loudest) {
      second = loudest;
      loudest = *peak;
    } else {
      second = std::max(second, *peak);
    }
  }
  for (const auto& [path, peak] : tunes) {
    EXPECT_LT(peak + loudest + second, 0.95)
        << path << " at " << peak << " with effects at " << loudest << " and " << second;
  }
}

}  // namespace
