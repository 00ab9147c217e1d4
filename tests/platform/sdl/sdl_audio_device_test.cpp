// The SDL2_mixer device under SDL's dummy audio driver, and the silent fallback.
#include "platform/sdl/sdl_audio_device.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "sdl_test_support.hpp"

namespace platform {
namespace {

// One second of a 16-bit mono square wave at 22050 Hz.
void writeWav(const std::filesystem::path& file) {
  const std::uint32_t rate = 22050, samples = rate;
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
  }
  sdltest::TempDir dir_;
  std::string wav_;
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
