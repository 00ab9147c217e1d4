// The audio module over the recording device: channel allocation and reservation, volumes, fades, pause and
// resume, end reports and disposal.
#include "platform/audio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/contract_error.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/silent_audio_device.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

// The tables below count on eight channels, numbered 1 to 8. The number 0 is never a channel: it
// asks for a free one in `play`, means every channel in `fade`, `pause`, `resume` and `stop`, and
// comes back from `play` when nothing was started.
constexpr int kChannels = 8;

// The members are built in this order and destroyed in reverse: the device is given the clock and
// the audio is given both, and the audio still stops and unloads sounds on the device while it is
// being destroyed.
class AudioTest : public ::testing::Test {
 protected:
  // One frame per millisecond, so times below read as milliseconds.
  VirtualClock clock{1000};
  RecordingAudioDevice device{clock, kChannels};
  Audio audio{device, clock};

  // Steps the audio at every millisecond up to `ms`, as the frame loop would.
  void runTo(double ms) {
    // `ms` is a time on the clock, not a duration: a time already reached steps nothing, so
    // `runTo(100)` at 100 ms leaves the audio as it is. The clock moves before each step, so the
    // last step runs at `ms` itself.
    while (clock.now() < ms) {
      clock.advanceFrames(1);
      audio.step(clock.now());
    }
  }

  // The duration is told to the device before the load. A failed load is reported with EXPECT,
  // because gtest's ASSERT macros cannot be used in a function that returns a value, so the caller
  // still gets the null pointer.
  std::shared_ptr<Sound> load(const std::string& path, double durationMs = 1000) {
    device.setDuration(path, durationMs);
    auto sound = audio.loadSound(path);
    EXPECT_NE(sound, nullptr) << path;
    return sound;
  }
};

TEST_F(AudioTest, ChannelAllocationAndReservation) {
  struct Case {
    const char* what;
    int reserve;
    std::vector<int> busy;  // played by number first
    int asked;              // PlayOptions::channel
    int expected;
    int findFrom;
    int expectedFind;
  };
  // A reservation only limits `play` when it chooses the channel itself; `findFreeChannel` and a
  // play by number ignore it. With 2 reserved and nothing busy, asking for channel 1 gets channel
  // 1. With 7 reserved and 8 busy, `play` gets 0, while `findFreeChannel(1)` still answers 1.
  const Case cases[] = {
      {"nothing reserved", 0, {}, 0, 1, 1, 1},
      {"a reserved channel is skipped, still found by number", 1, {}, 0, 2, 1, 1},
      {"busy ones skipped", 1, {2, 3}, 0, 4, 2, 4},
      {"asked for by number, reserved or not", 2, {}, 1, 1, 3, 3},
      {"reserved and busy", 2, {1, 2}, 0, 3, 1, 3},
      {"none free", 0, {1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, 1, 0},
      {"the free ones are all reserved", 7, {8}, 0, 0, 1, 1},
      {"all reserved", 8, {}, 0, 0, 9, 0},
      {"reservation clamped to the channel count", 20, {}, 0, 0, 1, 1},
      {"reservation clamped to 0", -3, {1}, 0, 2, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new module for each row: its destruction stops what the row played, so the next row finds
    // the shared device idle and the reservation back at its start.
    Audio a(device, clock);
    auto sound = a.loadSound("/s/effect.mp3");
    // The return value is the number really reserved, not the number asked for: 20 gives 8 and -3
    // gives 0.
    const int reserved = a.reserveChannels(c.reserve);
    EXPECT_EQ(reserved, std::clamp(c.reserve, 0, kChannels));
    EXPECT_EQ(a.reservedChannels(), reserved);
    // ASSERT, because the counts below hold only if every listed channel was really taken. Playing
    // by number also fills reserved channels, which a play on channel 0 would skip.
    for (int ch : c.busy) ASSERT_EQ(a.play(sound, {.channel = ch, .loops = -1}), ch);
    // Asked before the last `play`, which would itself take a channel and change both the answer
    // and the counts.
    EXPECT_EQ(a.findFreeChannel(c.findFrom), c.expectedFind);
    EXPECT_EQ(a.usedChannels(), static_cast<int>(c.busy.size()));
    EXPECT_EQ(a.freeChannels(), kChannels - static_cast<int>(c.busy.size()));
    EXPECT_EQ(a.play(sound, {.channel = c.asked}), c.expected);
    // With 0 expected there is no channel to look at.
    if (c.expected != 0) {
      EXPECT_TRUE(a.isChannelPlaying(c.expected));
      EXPECT_EQ(device.playing(c.expected), "/s/effect.mp3");
    }
  }
}

TEST_F(AudioTest, ChannelFreedWhenTheSoundEnds) {
  auto sound = load("/s/short.mp3", 100);
  ASSERT_EQ(audio.play(sound), 1);
  ASSERT_EQ(audio.play(sound), 2);
  // Both sounds started at 0 ms and last 100 ms. At 99 ms channels 1 and 2 are still taken, so 3
  // is the first free one; the step at exactly 100 ms frees them both.
  runTo(99);
  EXPECT_EQ(audio.findFreeChannel(), 3);
  runTo(100);
  EXPECT_EQ(audio.findFreeChannel(), 1);
  EXPECT_FALSE(audio.isChannelActive(1));
  EXPECT_EQ(audio.usedChannels(), 0);
}

TEST_F(AudioTest, NothingPlaysWithoutASound) {
  device.setMissing("/s/missing.mp3");
  std::vector<std::string> told;
  // The console is shared by the whole process and the sink writes to a local vector, so the
  // previous sink is kept here and put back before the vector goes.
  auto previous = Console::instance().swapSink([&](std::string_view line) { told.emplace_back(line); });
  EXPECT_EQ(audio.loadSound("/s/missing.mp3"), nullptr);
  Console::instance().swapSink(std::move(previous));
  EXPECT_EQ(told, std::vector<std::string>{"/s/missing.mp3: the sound cannot be loaded; it stays silent"})
      << "a sound that cannot be loaded is told, whatever debug says";
  EXPECT_EQ(audio.play(nullptr), 0);
  auto sound = load("/s/a.mp3");
  // The pointer stays valid after `dispose`, but the sound can no longer be played: `play` answers
  // 0, as it does for a null sound, and the device hears of neither.
  audio.dispose(sound);
  EXPECT_EQ(audio.play(sound), 0);
  EXPECT_TRUE(device.calls("play").empty());
}

TEST_F(AudioTest, EffectiveVolumeIsMasterTimesChannel) {
  struct Case {
    double master, channel, expectedMaster, expectedChannel;
  };
  const Case cases[] = {
      {1, 1, 1, 1}, {0.5, 0.4, 0.5, 0.4}, {0, 1, 0, 1}, {1.5, -2, 1, 0}, {0.25, 2, 0.25, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.master) + " x " + std::to_string(c.channel));
    // The channel's volume is set before the master's, so the device shows the right product only
    // if a change of the master is passed on to channels set earlier. For 0.5 and 0.4 the device
    // must end at 0.2. Values outside 0 to 1 are clamped before they are multiplied: 1.5 and -2
    // become 1 and 0.
    audio.setVolume(c.channel, 3);
    audio.setVolume(c.master);
    EXPECT_DOUBLE_EQ(audio.getVolume(), c.expectedMaster);
    EXPECT_DOUBLE_EQ(audio.getVolume(3), c.expectedChannel);
    EXPECT_DOUBLE_EQ(device.volume(3), c.expectedMaster * c.expectedChannel);
    EXPECT_DOUBLE_EQ(device.volume(4), c.expectedMaster);  // an untouched channel follows the master
  }
}

TEST_F(AudioTest, FadeStepsTheChannelVolumeLinearly) {
  auto sound = load("/s/music.mp3");
  ASSERT_EQ(audio.play(sound, {.channel = 1, .loops = -1}), 1);
  audio.setVolume(0.5);
  runTo(100);
  audio.fade(1, 1000, 0.2);  // from 1 at 100 ms to 0.2 at 1100 ms
  struct Sample {
    double at, channel;
  };
  // The volume falls by 0.8 in 1000 ms. At 350 ms, 250 ms have passed: 1 - 0.8 × 0.25 = 0.8. At
  // 1099 ms it is 1 - 0.8 × 0.999 = 0.2008. The sample at 2000 ms shows that it stays at the
  // target.
  const Sample samples[] = {{100, 1},       {350, 0.8},  {600, 0.6}, {850, 0.4},
                            {1099, 0.2008}, {1100, 0.2}, {2000, 0.2}};
  for (const auto& s : samples) {
    runTo(s.at);
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(audio.getVolume(1), s.channel, 1e-9);
    // The fade moves the channel's own volume; the device gets it multiplied by the master's 0.5.
    EXPECT_NEAR(device.volume(1), 0.5 * s.channel, 1e-9);
  }
  // Unlike `fadeOut`, a plain fade leaves the sound playing when it reaches its target.
  EXPECT_TRUE(audio.isChannelPlaying(1));
}

TEST_F(AudioTest, FadeOutReachesZeroThenStops) {
  auto sound = load("/s/music.mp3");
  std::vector<std::pair<double, bool>> ends;
  audio.play(sound, {.channel = 2, .loops = -1, .onComplete = [&](const AudioEndEvent& e) {
                       ends.emplace_back(clock.now(), e.completed);
                     }});
  // The fade runs from 1 to 0 between 0 and 400 ms, so it stands at 0.5 at 200 ms. The stop and
  // its end report both fall in the step at 400 ms, and the report says "not completed", as for
  // any other stop.
  audio.fadeOut(2, 400);
  runTo(200);
  EXPECT_NEAR(audio.getVolume(2), 0.5, 1e-9);
  EXPECT_TRUE(audio.isChannelPlaying(2));
  runTo(399);
  EXPECT_TRUE(audio.isChannelPlaying(2));
  runTo(400);
  EXPECT_FALSE(audio.isChannelActive(2));
  // The volume belongs to the channel and outlasts the sound, so a later play here would be silent
  // until the volume is set again.
  EXPECT_DOUBLE_EQ(audio.getVolume(2), 0);
  EXPECT_EQ(ends, (std::vector<std::pair<double, bool>>{{400, false}}));
}

TEST_F(AudioTest, AStoppedOrReplacedChannelEndsItsFade) {
  auto sound = load("/s/music.mp3");
  for (const bool replayWithoutStop : {false, true}) {
    SCOPED_TRACE(replayWithoutStop ? "replaced" : "stopped, then played again");
    // The round before left the channel at 0.5; without this the second fade would start from
    // there and be at 0.25 halfway.
    audio.setVolume(1, 1);
    ASSERT_EQ(audio.play(sound, {.channel = 1, .loops = -1}), 1);
    // The clock runs on through both rounds, the second one starting at 1500 ms, so times are
    // counted from here.
    const double start = clock.now();
    audio.fade(1, 1000, 0);
    runTo(start + 500);
    if (!replayWithoutStop) audio.stop(1);
    ASSERT_EQ(audio.play(sound, {.channel = 1, .loops = -1}), 1);
    EXPECT_NEAR(audio.getVolume(1), 0.5, 1e-9);  // the volume the fade had reached
    // The fade would have ended at `start + 1000` with volume 0. Waiting beyond that shows that it
    // was dropped and not merely late.
    runTo(start + 1500);
    EXPECT_NEAR(audio.getVolume(1), 0.5, 1e-9) << "the new sound is not faded";
    audio.stop(1);
  }
}

TEST_F(AudioTest, FadeVariants) {
  auto sound = load("/s/a.mp3");
  audio.play(sound, {.channel = 1, .loops = -1});
  audio.play(sound, {.channel = 3, .loops = -1});

  audio.fade(1, 0, 0.3);  // no time: at once
  EXPECT_DOUBLE_EQ(audio.getVolume(1), 0.3);

  // Both fades last until 100 ms. Halfway, channel 1 has gone from 0.3 to 0.15 and channel 3 from
  // 1 to 0.5.
  audio.fade(0, 100, 0);  // every active channel, idle ones untouched
  runTo(50);
  EXPECT_NEAR(audio.getVolume(1), 0.15, 1e-9);
  EXPECT_NEAR(audio.getVolume(3), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(audio.getVolume(2), 1);

  audio.setVolume(0.9, 3);  // an explicit volume ends the fade
  audio.fade(1, 100, 1);    // a new fade replaces the running one, from where it stood
  // Channel 1 now goes from 0.15 at 50 ms to 1 at 150 ms, so at 100 ms it stands at 0.15 + 0.85 /
  // 2 = 0.575. Channel 3's old fade would have reached 0 by now; the explicit 0.9 shows it is
  // gone.
  runTo(100);
  EXPECT_NEAR(audio.getVolume(1), 0.575, 1e-9);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 0.9);
  runTo(200);
  EXPECT_DOUBLE_EQ(audio.getVolume(1), 1);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 0.9);
}

TEST_F(AudioTest, PausedTimeDoesNotCount) {
  struct Case {
    int loops;
    double pauseAt, resumeAt;  // < 0: no pause
    double expectedEnd;
  };
  // `loops` counts the repeats after the first pass, so 2 loops of a 1000 ms sound end at 3000 ms.
  // In the last row two passes take 2000 ms and the pause from 1500 to 2500 adds 1000, which gives
  // 3000.
  const Case cases[] = {
      {0, -1, -1, 1000},
      {0, 300, 800, 1500},
      {2, -1, -1, 3000},
      {1, 1500, 2500, 3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("loops " + std::to_string(c.loops) + " pause " + std::to_string(c.pauseAt));
    // A clock of its own for each row, so that the expected ends count from 0. The names differ
    // from the fixture's members to keep the two sets apart.
    VirtualClock localClock{1000};
    RecordingAudioDevice dev{localClock, 4};
    Audio a{dev, localClock};
    auto sound = a.loadSound("/s/a.mp3");
    double endedAt = -1;
    bool completed = false;
    // Channel 0 takes the first free one. On this idle device that is 1, the channel paused and
    // resumed below.
    a.play(sound, {.channel = 0, .loops = c.loops, .onComplete = [&](const AudioEndEvent& e) {
                     endedAt = localClock.now();
                     completed = e.completed;
                   }});
    // The limit of 10000 ms ends the loop if no end is ever reported; `endedAt` is then still -1
    // and the check below fails.
    while (endedAt < 0 && localClock.now() < 10000) {
      localClock.advanceFrames(1);
      // One frame is one millisecond, so the clock meets `pauseAt` exactly, and -1 never matches.
      // The pause comes before the step of the same millisecond, so that step already sees the
      // channel paused.
      if (localClock.now() == c.pauseAt) {
        a.pause(1);
        EXPECT_TRUE(a.isChannelPaused(1));
        EXPECT_FALSE(a.isChannelPlaying(1));
        EXPECT_TRUE(a.isChannelActive(1));
      }
      if (localClock.now() == c.resumeAt) a.resume(1);
      a.step(localClock.now());
    }
    EXPECT_EQ(endedAt, c.expectedEnd);
    EXPECT_TRUE(completed);
  }
}

TEST_F(AudioTest, EndReports) {
  struct Case {
    const char* what;
    void (*act)(Audio&, const std::shared_ptr<Sound>&);
    bool completed;
  };
  // The "replaced" row plays the new sound without `onComplete`, so its own end adds nothing to
  // `events` and the count of one stays meaningful.
  const Case cases[] = {
      {"ends by itself", [](Audio&, const std::shared_ptr<Sound>&) {}, true},
      {"stopped", [](Audio& a, const std::shared_ptr<Sound>&) { a.stop(2); }, false},
      {"all stopped", [](Audio& a, const std::shared_ptr<Sound>&) { a.stop(0); }, false},
      {"disposed", [](Audio& a, const std::shared_ptr<Sound>& s) { a.dispose(s); }, false},
      {"replaced", [](Audio& a, const std::shared_ptr<Sound>& s) { a.play(s, {.channel = 2}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualClock localClock{1000};
    RecordingAudioDevice dev{localClock, 4};
    Audio a{dev, localClock};
    auto sound = a.loadSound("/s/a.mp3");
    std::vector<AudioEndEvent> events;
    ASSERT_EQ(a.play(sound, {.channel = 2, .onComplete = [&](const AudioEndEvent& e) { events.push_back(e); }}),
              2);
    localClock.advanceFrames(500);
    a.step(localClock.now());
    c.act(a, sound);
    EXPECT_TRUE(events.empty()) << "reported from inside the call";
    // A sound left alone needs its other 500 ms to reach 1000. In the other rows the end has
    // already happened and its report only waits for the next step, so one millisecond is enough.
    localClock.advanceFrames(c.completed ? 500 : 1);
    a.step(localClock.now());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].channel, 2);
    EXPECT_EQ(events[0].completed, c.completed);
    EXPECT_EQ(events[0].sound, sound);
    localClock.advanceFrames(2000);
    a.step(localClock.now());
    EXPECT_EQ(events.size(), 1u) << "reported twice";
  }
}

TEST_F(AudioTest, CallbackMayPlayAgainOnItsChannel) {
  auto sound = load("/s/loop.mp3", 100);
  int ends = 0;
  // The function captures itself by reference to be able to pass itself on, so it has to outlive
  // every play. It plays again after the first and second end only: three passes of 100 ms,
  // finished long before 1000 ms.
  std::function<void(const AudioEndEvent&)> again = [&](const AudioEndEvent& e) {
    ++ends;
    if (ends < 3) {
      EXPECT_EQ(audio.play(e.sound, {.channel = e.channel, .onComplete = again}), e.channel);
    }
  };
  audio.play(sound, {.channel = 4, .onComplete = again});
  runTo(1000);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(device.calls("play").size(), 3u);
  EXPECT_FALSE(audio.isChannelActive(4));
}

TEST_F(AudioTest, SoundsAreUnloadedOnceAndStopFirst) {
  auto a = load("/s/a.mp3");
  audio.play(a, {.channel = 1, .loops = -1});
  audio.play(a, {.channel = 2, .loops = -1});
  // Forgets the load and the two plays, so that the whole list of calls can be compared below.
  device.clearCalls();
  audio.dispose(a);
  audio.dispose(a);
  // Each channel is stopped before the unload, so the device never unloads a sound that is still
  // playing. The second `dispose` adds no call.
  EXPECT_EQ(device.calls(),
            (std::vector<AudioDeviceCall>{{"stop", 1, "", 0}, {"stop", 2, "", 0}, {"unload", 0, "/s/a.mp3", 0}}));
  EXPECT_EQ(audio.usedChannels(), 0);

  // Dropping the last reference unloads too, but not while a channel still plays the sound.
  auto b = load("/s/b.mp3", 100);
  audio.play(b);
  // The playing channel now holds the last reference. The single unload counted next is still that
  // of the first sound; the second follows once the channel ends at 100 ms.
  b.reset();
  EXPECT_TRUE(device.calls("unload").size() == 1);
  runTo(100);
  EXPECT_EQ(device.calls("unload").back().path, "/s/b.mp3");
  EXPECT_EQ(device.loadedCount(), 0);
}

TEST(AudioPaths, SoundsAreLoadedAndRecordedByResourcePath) {
  testsupport::TempDir root("dogrun-sounds");
  std::filesystem::create_directories(root.path() / "sound");
  // One letter is no real sound, but it will do: the devices used here accept any file that
  // exists.
  std::ofstream(root.path() / "sound" / "bark.wav") << "x";
  VirtualClock clock;
  RecordingAudioDevice recording{clock, kChannels};
  Audio recorded{recording, clock, root.path()};
  const auto bark = recorded.loadSound("sound/bark.wav");
  ASSERT_NE(bark, nullptr);
  EXPECT_EQ(bark->path(), "sound/bark.wav");
  recorded.play(bark);
  EXPECT_EQ(recording.calls("load").at(0).path, "sound/bark.wav");
  EXPECT_EQ(recording.calls("play").at(0).path, "sound/bark.wav");
  EXPECT_EQ(recorded.loadSound("../bark.wav"), nullptr);  // never below the resource root
  EXPECT_EQ(recorded.loadSound(""), nullptr);
  // The two refused paths never reached the device; its one load is that of the first sound.
  EXPECT_EQ(recording.calls("load").size(), 1u);

  // A device that reads files finds them below the resource root.
  SilentAudioDevice silent;
  Audio audio{silent, clock, root.path()};
  EXPECT_NE(audio.loadSound("sound/bark.wav"), nullptr);
  EXPECT_EQ(audio.loadSound("sound/missing.wav"), nullptr);
  EXPECT_NE(audio.loadSound((root.path() / "sound" / "bark.wav").string()), nullptr);  // absolute: as it stands
}

TEST(AudioLifetime, DestroyingTheModuleStopsAndUnloads) {
  VirtualClock clock{1000};
  RecordingAudioDevice device{clock, 4};
  std::shared_ptr<Sound> kept;
  {
    Audio audio{device, clock};
    kept = audio.loadSound("/s/a.mp3");
    // Loops without end, so the channel is certainly busy when the module is destroyed.
    audio.play(kept, {.loops = -1});
  }
  EXPECT_FALSE(device.isBusy(1));
  EXPECT_EQ(device.loadedCount(), 0);
  EXPECT_TRUE(kept->disposed());
  kept.reset();  // outliving the module is harmless
  // Dropping the last reference normally unloads a sound; one the module has already disposed of
  // is not unloaded a second time.
  EXPECT_EQ(device.calls("unload").size(), 1u);
}

TEST_F(AudioTest, PauseResumeStopAllChannels) {
  auto sound = load("/s/a.mp3");
  audio.play(sound, {.channel = 1, .loops = -1});
  audio.play(sound, {.channel = 5, .loops = -1});
  audio.pause(0);
  EXPECT_TRUE(audio.isChannelPaused(1));
  EXPECT_TRUE(audio.isChannelPaused(5));
  EXPECT_TRUE(device.paused(5));
  audio.resume(5);
  EXPECT_TRUE(audio.isChannelPlaying(5));
  EXPECT_TRUE(audio.isChannelPaused(1));
  audio.pause(3);  // idle: nothing
  audio.resume(3);
  EXPECT_FALSE(audio.isChannelActive(3));
  audio.stop(0);
  EXPECT_EQ(audio.usedChannels(), 0);
  // The two calls come from `pause(0)`, for channels 1 and 5. Pausing and resuming the idle
  // channel 3 did not reach the device.
  EXPECT_EQ(device.calls("pause").size(), 2u);
  EXPECT_EQ(device.calls("resume").size(), 1u);
}

TEST_F(AudioTest, ChannelNumbersOutsideTheDeviceAreContractErrors) {
  auto sound = load("/s/a.mp3");
  // The nearest numbers outside the range: 0 to `kChannels` are accepted, so -1 and 9 are the
  // first to be refused. The sound itself is valid, so only the channel can be the cause.
  for (int channel : {-1, kChannels + 1}) {
    SCOPED_TRACE(channel);
    EXPECT_THROW(audio.play(sound, {.channel = channel}), ContractError);
    EXPECT_THROW(audio.setVolume(1, channel), ContractError);
    EXPECT_THROW(audio.fade(channel, 10, 1), ContractError);
    EXPECT_THROW(audio.stop(channel), ContractError);
    EXPECT_THROW((void)audio.isChannelPlaying(channel), ContractError);
  }
  // -1 means "repeat without end", which makes -2 the first number without a meaning.
  EXPECT_THROW(audio.play(sound, {.loops = -2}), ContractError);
}

TEST_F(AudioTest, ExclusiveMixReachesTheDevice) {
  audio.setExclusiveMix(true);
  EXPECT_TRUE(device.exclusiveMix());
  audio.setExclusiveMix(false);
  EXPECT_FALSE(device.exclusiveMix());
}

}  // namespace
}  // namespace platform
