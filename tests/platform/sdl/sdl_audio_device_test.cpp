// The SDL2_mixer device under SDL's dummy audio driver, and the silent fallback.
#include "platform/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "sdl_test_support.hpp"

namespace platform {
namespace {

// A 16-bit mono square wave: by default one second at 22050 Hz.
void writeWav(const std::filesystem::path& file, std::uint32_t rate = 22050, std::uint32_t samples = 22050) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 != 0 ? 8000 : static_cast<std::uint16_t>(-8000));
}

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }
  void SetUp() override {
    wav_ = (dir_.path() / "tone.wav").string();
    writeWav(wav_);
    // Big enough a file to be streamed (the music's way), yet under a second long: 72 000 samples at 96 kHz.
    longWav_ = (dir_.path() / "tune.wav").string();
    writeWav(longWav_, 96000, 72000);
  }
  sdltest::TempDir dir_;
  std::string wav_;
  std::string longWav_;
};

TEST_F(SdlAudioDeviceTest, PlaysPausesAndStopsOnThirtyTwoChannels) {
  auto device = makeSdlAudioDevice();
  ASSERT_EQ(device->channelCount(), 32);
  EXPECT_FALSE(device->load("missing.mp3", dir_.path() / "missing.mp3"));
  const auto sound = device->load("tone.wav", wav_);
  ASSERT_TRUE(sound);

  for (int channel : {1, 32}) {
    SCOPED_TRACE(channel);
    EXPECT_FALSE(device->isBusy(channel));
    ASSERT_TRUE(device->play(channel, *sound, -1));
    EXPECT_TRUE(device->isBusy(channel));
    device->pause(channel);
    EXPECT_TRUE(device->isBusy(channel)) << "a paused channel still counts as playing";
    device->resume(channel);
    device->setVolume(channel, 0.5);
    EXPECT_TRUE(device->isBusy(channel));
    device->stop(channel);
    EXPECT_FALSE(device->isBusy(channel));
  }
  // Channels outside 1..32 and unknown sounds are refused, not passed on to the mixer.
  EXPECT_FALSE(device->play(0, *sound, 0));
  EXPECT_FALSE(device->play(33, *sound, 0));
  EXPECT_FALSE(device->play(1, *sound + 100, 0));
  EXPECT_FALSE(device->isBusy(0));
}

TEST_F(SdlAudioDeviceTest, UnloadingAPlayingSoundStopsItsChannels) {
  auto device = makeSdlAudioDevice();
  const auto sound = device->load("tone.wav", wav_);
  ASSERT_TRUE(sound);
  ASSERT_TRUE(device->play(3, *sound, -1));
  ASSERT_TRUE(device->play(4, *sound, -1));
  device->unload(*sound);
  EXPECT_FALSE(device->isBusy(3));
  EXPECT_FALSE(device->isBusy(4));
  EXPECT_FALSE(device->play(3, *sound, 0));
}

// A long sound streams for one channel at a time; on another channel meanwhile it is decoded and mixed like a
// short one. Either way each channel plays, pauses, stops, ends and is replaced on its own.
TEST_F(SdlAudioDeviceTest, LongSoundsStreamForOneChannelAndPlayWholeOnTheOthers) {
  auto device = makeSdlAudioDevice();
  const auto tune = device->load("tune.wav", longWav_);
  const auto tone = device->load("tone.wav", wav_);
  ASSERT_TRUE(tune && tone);
  {
    const auto noise = dir_.path() / "noise.mp3";  // long, but no sound file at all
    std::ofstream(noise, std::ios::binary) << std::string(200 * 1024, '\x5a');
    EXPECT_FALSE(device->load("noise.mp3", noise));
  }

  ASSERT_TRUE(device->play(1, *tune, -1));
  EXPECT_TRUE(Mix_PlayingMusic()) << "the first channel to play it takes the stream";
  ASSERT_TRUE(device->play(2, *tune, 0));
  EXPECT_TRUE(device->isBusy(1));
  EXPECT_TRUE(device->isBusy(2));
  device->pause(1);
  EXPECT_TRUE(device->isBusy(1)) << "a paused channel still counts as playing";
  // The stream fades to silence on the mixing thread first, then pauses.
  for (int i = 0; i < 100 && Mix_PausedMusic() == 0; ++i) SDL_Delay(10);
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_FALSE(Mix_Paused(1)) << "channel 2 is not paused with the stream";
  device->resume(1);
  for (int i = 0; i < 100 && Mix_PausedMusic() != 0; ++i) SDL_Delay(10);
  EXPECT_FALSE(Mix_PausedMusic());
  device->setVolume(1, 0.25);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME)
      << "the device ramps to the volume itself; the mixer's stays full";

  // Played once, channel 2's copy ends by itself; channel 1 loops on.
  for (int i = 0; i < 500 && device->isBusy(2); ++i) SDL_Delay(20);
  EXPECT_FALSE(device->isBusy(2));
  EXPECT_TRUE(device->isBusy(1));

  // A short sound on channel 1 replaces the stream there; the freed stream serves the next channel asking.
  ASSERT_TRUE(device->play(1, *tone, -1));
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_TRUE(device->isBusy(1));
  ASSERT_TRUE(device->play(3, *tune, -1));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_TRUE(device->isBusy(3));
  device->stop(1);
  EXPECT_FALSE(device->isBusy(1));
  EXPECT_TRUE(device->isBusy(3)) << "stopping channel 1 leaves the stream alone";

  // Played once on the stream, it ends by itself too.
  ASSERT_TRUE(device->play(3, *tune, 0));
  for (int i = 0; i < 500 && device->isBusy(3); ++i) SDL_Delay(20);
  EXPECT_FALSE(device->isBusy(3));

  ASSERT_TRUE(device->play(4, *tune, -1));
  ASSERT_TRUE(device->play(5, *tune, -1));
  device->unload(*tune);
  EXPECT_FALSE(device->isBusy(4));
  EXPECT_FALSE(device->isBusy(5));
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(device->play(4, *tune, 0));
}

TEST_F(SdlAudioDeviceTest, WithoutAnAudioDeviceTheGameRunsSilent) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  auto device = makeSdlAudioDevice();
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }

  ASSERT_EQ(device->channelCount(), 32);
  const auto sound = device->load("tone.wav", wav_);
  ASSERT_TRUE(sound);
  EXPECT_TRUE(device->play(1, *sound, -1));
  EXPECT_FALSE(device->isBusy(1)) << "nothing plays on the silent device";
  EXPECT_FALSE(device->load("missing.mp3", dir_.path() / "missing.mp3")) << "missing files are not hidden";
}

}  // namespace
}  // namespace platform
