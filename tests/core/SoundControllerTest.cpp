/*
 * Drives SoundController on a headless driver whose audio device records its calls, so the tests
 * read from calls and channel volumes what would be heard. Channel 1 is reserved for music,
 * effects take the other channels, and volume 0 is the master volume. The driver's ticks move time
 * on, which lets fades and switch timers be checked at chosen moments. Session and AppController
 * are static and are reset for each test; each test then calls init() itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/SoundController.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "platform/audio.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

// The session is loaded in SetUp() but the controller is not started, so a test can still change
// Session::sound or Session::homePageTheme before init() or the first music takes them up.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    AppController::reset();
    AppController::setDebug(false);
    Session::initSession();
  }
  void TearDown() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }

  platform::Audio& audio() { return driver.platform().audio(); }
  [[nodiscard]] std::string res(const std::string& path) const {
    return (testsupport::resourceRoot() / path).string();
  }
  // Gives an empty string when nothing plays on channel 1, which matches no resource path.
  [[nodiscard]] std::string onMusicChannel() { return driver.audioDevice().playing(1).value_or(""); }
  [[nodiscard]] bool sessionFileExists() const {
    return std::filesystem::exists(driver.documentsDir() / std::string(Session::kSessionFileName));
  }
  // Runs to `ms` after `start`.
  void runTo(double start, double ms) {
    while (driver.now() < start + ms - 1e-6) driver.tick();
  }

  // Only the id and the music are filled in; std::nullopt stands for a theme that has no music of
  // its own.
  static ThemeAttributes theme(const std::string& id, std::optional<std::string> music) {
    ThemeAttributes t;
    t.id = id;
    t.music = std::move(music);
    return t;
  }
  static DogAttributes dog(const std::string& id, std::vector<std::string> barks, std::string death) {
    DogAttributes d;
    d.id = id;
    d.sndBark = std::move(barks);
    d.sndDeath = std::move(death);
    return d;
  }

  testsupport::HeadlessDriver driver;
};

TEST_F(Sound, InitReservesTheMusicChannelLoadsEffectsAndChimesAndTakesTheMuteStateWithoutWriting) {
  // Removed first, so that its absence after init() proves that taking over the mute state wrote
  // nothing.
  std::filesystem::remove(driver.documentsDir() / std::string(Session::kSessionFileName));
  Session::sound = false;
  SoundController::init();
  EXPECT_TRUE(driver.audioDevice().exclusiveMix());
  EXPECT_EQ(audio().reservedChannels(), 1);
  std::vector<std::string> loaded;
  // The order counts as well: the five effects, then chimes 1 to 8.
  for (const auto& c : driver.audioDevice().calls("load")) loaded.push_back(c.path);
  std::vector<std::string> expected;
  for (const char* p : {"sound/snd_tap.mp3", "sound/snd_jump.mp3", "sound/snd_game_over.mp3",
                        "sound/snd_checkpoint.mp3", "sound/teleport.mp3"}) {
    expected.push_back(res(p));
  }
  for (int i = 1; i <= 8; ++i) expected.push_back(res("sound/chimes" + std::to_string(i) + ".mp3"));
  EXPECT_EQ(loaded, expected);
  EXPECT_TRUE(SoundController::muted());
  EXPECT_EQ(audio().getVolume(0), 0);
  EXPECT_FALSE(sessionFileExists());

  // Unmuting stores the choice.
  SoundController::switchMute();
  EXPECT_FALSE(SoundController::muted());
  EXPECT_EQ(audio().getVolume(0), 1);
  EXPECT_TRUE(Session::sound);
  EXPECT_TRUE(sessionFileExists());
}

TEST_F(Sound, EffectsPlayOffTheMusicChannelAtFullVolumeAndUnknownKeysDoNothing) {
  SoundController::init();
  SoundController::playMainTheme();
  driver.tick();
  // The music is turned down to 0.2 so that the two volumes can be told apart: the effect must be
  // at 1 on its own channel while the music stays where it was.
  SoundController::fadeTheme(0, 0.2);
  SoundController::playSound("jump");
  SoundController::playSound("no such key");
  SoundController::star();
  const auto plays = driver.audioDevice().calls("play");
  ASSERT_EQ(plays.size(), 3U);  // the music, the jump, the chime
  EXPECT_EQ(plays[1].path, res("sound/snd_jump.mp3"));
  EXPECT_NE(plays[1].channel, 1);
  EXPECT_EQ(audio().getVolume(plays[1].channel), 1);
  // The chime is picked at random, so only the common part of its path can be checked.
  EXPECT_NE(plays[2].path.find("sound/chimes"), std::string::npos);
  EXPECT_NE(plays[2].channel, 1);
  EXPECT_DOUBLE_EQ(audio().getVolume(1), 0.2);
}

// Mend: with every channel taken the play reports channel 0; setting "its" volume would set the master.
TEST_F(Sound, AnEffectWithNoFreeChannelTouchesNoVolumeAndDogSoundsNeedADog) {
  SoundController::init();
  // Sounds of a minute keep their channels taken for the whole test.
  driver.audioDevice().setDefaultDuration(60000);
  SoundController::bark();       // no dog yet
  SoundController::playDeath();  // no dog yet
  EXPECT_TRUE(driver.audioDevice().calls("play").empty());
  SoundController::loadDogSpecificSounds(dog("mute", {}, "sound/dogs/death.mp3"));
  SoundController::bark();  // a dog without barks
  EXPECT_TRUE(driver.audioDevice().calls("play").empty());

  SoundController::setMuted(true, true);
  SoundController::setMuted(false, true);
  // Both 0.5 here and 0.3 on channel 2 differ from the full volume an effect gets, so a volume set
  // by mistake after a failed play would show.
  audio().setVolume(0.5);
  // One call more than there are channels open to effects, since the music channel is never handed
  // out; the last call already finds none free.
  for (int i = 0; i < audio().channelCount(); ++i) SoundController::playSound("tap");
  EXPECT_EQ(audio().freeChannels(), 1);  // only the reserved music channel
  audio().setVolume(0.3, 2);
  SoundController::playSound("tap");
  EXPECT_DOUBLE_EQ(audio().getVolume(0), 0.5);
  EXPECT_DOUBLE_EQ(audio().getVolume(2), 0.3);
}

TEST_F(Sound, TheRandomPickReachesEveryChimeAndEveryBarkOfAThreeBarkDog) {
  SoundController::init();
  SoundController::loadDogSpecificSounds(
      dog("three", {"sound/b1.mp3", "sound/b2.mp3", "sound/b3.mp3"}, "sound/death.mp3"));
  // Sounds of one millisecond are over by the next tick, so 400 plays never run out of channels.
  driver.audioDevice().setDefaultDuration(1);
  // With an even draw, the chance that a given chime stays unheard is (7/8)^200, far below one in
  // a billion. Comparing whole sets also catches a sound that should not have been played.
  for (int i = 0; i < 200; ++i) {
    SoundController::star();
    SoundController::bark();
    driver.tick();  // each sound has ended before the next pair
  }
  std::set<std::string> heard;
  for (const auto& c : driver.audioDevice().calls("play")) heard.insert(c.path);
  std::set<std::string> expected;
  for (int i = 1; i <= 8; ++i) expected.insert(res("sound/chimes" + std::to_string(i) + ".mp3"));
  for (const char* b : {"sound/b1.mp3", "sound/b2.mp3", "sound/b3.mp3"}) expected.insert(res(b));
  EXPECT_EQ(heard, expected);
}

TEST_F(Sound, DogSoundsAreLoadedOncePerDogAndReleasedForTheNext) {
  SoundController::init();
  // Drops the loads made by init(), so the counts below concern the dogs alone.
  driver.audioDevice().clearCalls();
  SoundController::loadDogSpecificSounds(dog("a", {"sound/a1.mp3", "sound/a2.mp3"}, "sound/ad.mp3"));
  SoundController::loadDogSpecificSounds(dog("a", {"sound/a1.mp3", "sound/a2.mp3"}, "sound/ad.mp3"));
  // Two barks and one death sound make three loads; the second call finds the same dog id and
  // loads nothing.
  EXPECT_EQ(driver.audioDevice().calls("load").size(), 3U);
  SoundController::loadDogSpecificSounds(dog("b", {"sound/b1.mp3"}, "sound/bd.mp3"));
  // Dog "a" gives back exactly the three sounds it loaded. Dog "b" has a single bark, so the
  // random pick below has one possible result.
  EXPECT_EQ(driver.audioDevice().calls("unload").size(), 3U);
  EXPECT_EQ(SoundController::loadedDogId(), "b");
  SoundController::bark();
  SoundController::playDeath();
  const auto plays = driver.audioDevice().calls("play");
  ASSERT_EQ(plays.size(), 2U);
  EXPECT_EQ(plays[0].path, res("sound/b1.mp3"));
  EXPECT_EQ(plays[1].path, res("sound/bd.mp3"));
}

TEST_F(Sound, FadeThemeTakesSevenHundredMillisecondsByDefaultAndZeroAtOnce) {
  SoundController::init();
  SoundController::switchMusic("sound/themes/main_theme.mp3", 1, 0);
  driver.tick();
  ASSERT_EQ(audio().getVolume(1), 1);
  SoundController::fadeTheme(0, 0.25);
  // A time of 0 takes effect within the call; no tick is needed.
  EXPECT_EQ(audio().getVolume(1), 0.25);
  const double start = driver.now();
  SoundController::fadeTheme(std::nullopt, 1);
  runTo(start, 350);
  // Halfway from 0.25 to 1 is 0.25 + 0.75 / 2 = 0.625. The tolerance is there because time moves
  // in whole ticks and may pass 350 ms by part of one.
  EXPECT_NEAR(audio().getVolume(1), 0.625, 0.02);
  runTo(start, 670);
  EXPECT_LT(audio().getVolume(1), 1);
  runTo(start, 700);
  EXPECT_EQ(audio().getVolume(1), 1);
}

// The switch: out over half the time, the new music at the half, in over the other half.
TEST_F(Sound, SwitchMusicTimings) {
  SoundController::init();
  SoundController::switchMusic("sound/themes/medieval.mp3", 1, 0);
  driver.tick();
  ASSERT_EQ(onMusicChannel(), res("sound/themes/medieval.mp3"));

  // The first row gives no time and expects a half of 250 ms, so the default switch lasts 500 ms.
  struct Row {
    std::optional<double> time;
    double half;
  };
  for (const Row row : {Row{std::nullopt, 250}, Row{1000, 500}, Row{300, 150}}) {
    SCOPED_TRACE(row.half);
    const std::string from = SoundController::musicPath().value();
    // Each row goes on from the music the row before it left, so the target must differ from it,
    // or there would be nothing to switch: medieval to night, night to space, space to night.
    const std::string to = from == "sound/themes/night.mp3" ? "sound/themes/space.mp3" : "sound/themes/night.mp3";
    const double start = driver.now();
    // The fade out starts from the current volume, which is 1 in the first row and 0.8 in the
    // later ones.
    const double volume = audio().getVolume(1);
    SoundController::switchMusic(to, 0.8, row.time);
    EXPECT_EQ(SoundController::musicPath(), from);  // until the timer fires
    EXPECT_TRUE(SoundController::switchPending());
    runTo(start, row.half / 2);
    // The expected volume is worked out from the time actually reached, not the time asked for. In
    // the first row, at 125 ms, it would be 1 * (1 - 125 / 250) = 0.5.
    EXPECT_NEAR(audio().getVolume(1), volume * (1 - (driver.now() - start) / row.half), 1e-9);
    EXPECT_EQ(onMusicChannel(), res(from));
    runTo(start, row.half);
    // The fade in is measured from the tick on which the music changed, which can be a little
    // later than the exact half.
    const double switched = driver.now();
    EXPECT_EQ(onMusicChannel(), res(to));
    EXPECT_EQ(SoundController::musicPath(), to);
    EXPECT_EQ(audio().getVolume(1), 0);
    runTo(switched, row.half / 2);
    EXPECT_NEAR(audio().getVolume(1), 0.8 * (driver.now() - switched) / row.half, 1e-9);
    runTo(switched, row.half);
    EXPECT_DOUBLE_EQ(audio().getVolume(1), 0.8);
    const auto plays = driver.audioDevice().calls("play");
    EXPECT_EQ(plays.back().channel, 1);
    EXPECT_EQ(plays.back().value, -1);  // endless
  }
}

// Alone, the first switch would start its music at 250 ms. The second arrives at 100 ms and starts
// its own at about 350 ms. By 700 ms both would have played, so a single play shows that the first
// timer was cancelled.
TEST_F(Sound, ANewSwitchCancelsThePendingOne) {
  SoundController::init();
  SoundController::switchMusic("sound/themes/medieval.mp3", 1, 500);
  driver.runFor(100);
  SoundController::switchMusic("sound/themes/night.mp3", 1, 500);
  driver.runFor(600);
  std::vector<std::string> played;
  for (const auto& c : driver.audioDevice().calls("play")) played.push_back(c.path);
  EXPECT_EQ(played, std::vector<std::string>{res("sound/themes/night.mp3")});
}

TEST_F(Sound, MainThemeStartsTheHomeThemesMusicOnceAndLaterOnlyRestoresTheVolume) {
  Session::homePageTheme = "medieval";
  SoundController::init();
  SoundController::playMainTheme();
  driver.tick();
  EXPECT_EQ(onMusicChannel(), res("sound/themes/medieval.mp3"));
  EXPECT_EQ(audio().getVolume(1), 1);

  // A run on another theme switches; back in the menu the run's music stays and comes back to volume 1.
  SoundController::playTrackTheme(theme("night", "sound/themes/night.mp3"));
  driver.runFor(600);
  EXPECT_EQ(onMusicChannel(), res("sound/themes/night.mp3"));
  SoundController::fadeTheme(0, 0.3);
  const double start = driver.now();
  SoundController::playMainTheme();
  // The night music stays although the home page theme is medieval: once music is running, the
  // menu only fades the volume, here from 0.3 back to 1 in the default 700 ms.
  EXPECT_FALSE(SoundController::switchPending());
  runTo(start, 700);
  EXPECT_EQ(onMusicChannel(), res("sound/themes/night.mp3"));
  EXPECT_EQ(audio().getVolume(1), 1);
}

// A theme without music falls back to the main theme, which is already playing, so there is
// nothing to switch to. The 800 ms run outlasts the default switch, so a late second play would be
// counted too.
TEST_F(Sound, ThemesWithoutMusicShareTheMainThemeAndOnlyFade) {
  Session::homePageTheme = "shanghai";  // has no music
  SoundController::init();
  SoundController::playMainTheme();
  driver.tick();
  EXPECT_EQ(onMusicChannel(), res(SoundController::kMainTheme));
  SoundController::playTrackTheme(theme("a", std::nullopt));
  EXPECT_FALSE(SoundController::switchPending());
  SoundController::playTrackTheme(theme("b", std::nullopt));
  EXPECT_FALSE(SoundController::switchPending());
  driver.runFor(800);
  EXPECT_EQ(driver.audioDevice().calls("play").size(), 1U);
}

// The music is paused, not stopped, so unmuting carries on with the same play. The master volume
// of 0 silences the other channels, and each change is also noted in Session::sound.
TEST_F(Sound, MuteSilencesEverythingAndPausesTheMusic) {
  SoundController::init();
  SoundController::playMainTheme();
  driver.tick();
  SoundController::switchMute();
  EXPECT_EQ(audio().getVolume(0), 0);
  EXPECT_TRUE(audio().isChannelPaused(1));
  EXPECT_FALSE(Session::sound);
  SoundController::switchMute();
  EXPECT_TRUE(audio().isChannelPlaying(1));
  EXPECT_TRUE(Session::sound);
}

}  // namespace
}  // namespace game
