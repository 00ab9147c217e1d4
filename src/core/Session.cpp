#include "core/Session.hpp"

#include <ctime>

#include "core/AppController.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "platform/platform.hpp"
#include "platform/random.hpp"

namespace game::Session {

namespace {

struct Keeper {
  std::vector<std::string> own;
  AnnouncedAchievementsKeeper external;
};

Keeper& keeper() {
  static Keeper k;
  return k;
}

void initAnnounced(const std::vector<std::string>& ids) {
  Keeper& k = keeper();
  if (k.external.initUnlockedAchievements) {
    k.external.initUnlockedAchievements(ids);
  } else {
    k.own = ids;
  }
}

std::vector<std::string> announced() {
  Keeper& k = keeper();
  if (k.external.getUnlockedAchievementsAsArray) return k.external.getUnlockedAchievementsAsArray();
  return k.own;
}

void logFields() {
  if (!AppController::debugEnabled()) return;
  for (const auto& line : sessionFieldLines(record())) AppController::log(line);
}

}  // namespace

Environment currentEnvironment() {
  platform::Platform& p = platform::current();
  Environment e;
  e.documentsDir = p.files().documentsDir();
  const std::vector<DogAttributes> dogList = dogs();
  const std::vector<ThemeAttributes> themeList = themes();
  if (!dogList.empty()) e.defaults.firstDogId = dogList.front().id;
  if (!themeList.empty()) e.defaults.firstThemeId = themeList.front().id;
  for (const auto& t : themeList) e.themeIds.push_back(t.id);
  e.random = &p.random();
  e.seedSeconds = static_cast<std::uint32_t>(std::time(nullptr));
  return e;
}

void initSession() { initSession(currentEnvironment()); }

void initSession(const Environment& env) {
  const platform::Files files(std::filesystem::path(), env.documentsDir);
  const std::optional<std::string> content = files.readFile(files.documentsPath(kSessionFileName));
  const DecodedSession decoded = decodeSessionFile(content.value_or(std::string()), env.defaults);
  if (decoded.announcedAchievements) initAnnounced(*decoded.announcedAchievements);
  assign(decoded.record);
  lastScore = 0;
  logFields();

  // The menu's theme: drawn among all themes but the first, and not stored.
  if (env.random) env.random->seed(env.seedSeconds);
  const int n = static_cast<int>(env.themeIds.size());
  if (n >= 2 && env.random) {
    homePageTheme = env.themeIds[static_cast<std::size_t>(env.random->integer(2, n) - 1)];
  } else {
    homePageTheme = env.defaults.firstThemeId;
  }
  AppController::log("random home page theme = " + homePageTheme);
}

bool storeSession() { return storeSession(currentEnvironment()); }

bool storeSession(const Environment& env) {
  const std::string bytes = encodeSessionFile(record(), announced());
  std::error_code ec;
  std::filesystem::create_directories(env.documentsDir, ec);
  const platform::Files files(std::filesystem::path(), env.documentsDir);
  const bool written = platform::writeFileAtomic(files.documentsPath(kSessionFileName), bytes, env.open).ok;
  logFields();
  return written;
}

bool setScore(double score) {
  lastScore = score;
  if (score > bestScore) {
    bestScore = score;
    return true;
  }
  return false;
}

void setTutorialComplete(bool complete) { setTutorialComplete(complete, currentEnvironment()); }

void setTutorialComplete(bool complete, const Environment& environment) {
  tutorialComplete = complete;
  storeSession(environment);
}

void incrementLaunchesCounter() { incrementLaunchesCounter(currentEnvironment()); }

void incrementLaunchesCounter(const Environment& environment) {
  launchesCounter += 1;
  storeSession(environment);
}

SessionRecord record() {
  SessionRecord r;
  r.bestScore = bestScore;
  r.totalScore = totalScore;
  r.totalJumpHeight = totalJumpHeight;
  r.totalGameplayTime = totalGameplayTime;
  r.tutorialComplete = tutorialComplete;
  r.sound = sound;
  r.selectedDog = selectedDog;
  r.selectedTheme = selectedTheme;
  r.launchesCounter = launchesCounter;
  r.rateMeState = rateMeState;
  r.language = language;
  return r;
}

void assign(const SessionRecord& r) {
  bestScore = r.bestScore;
  totalScore = r.totalScore;
  totalJumpHeight = r.totalJumpHeight;
  totalGameplayTime = r.totalGameplayTime;
  tutorialComplete = r.tutorialComplete;
  sound = r.sound;
  selectedDog = r.selectedDog;
  selectedTheme = r.selectedTheme;
  launchesCounter = r.launchesCounter;
  rateMeState = r.rateMeState;
  language = r.language;
}

void reset() {
  assign(SessionRecord{});
  lastScore = 0;
  homePageTheme.clear();
  facebookLoggedIn = false;
  keeper().own.clear();
}

void setAnnouncedAchievementsKeeper(AnnouncedAchievementsKeeper k) { keeper().external = std::move(k); }

}  // namespace game::Session
