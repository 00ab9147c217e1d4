/*
 * Loads, holds and stores the player's record as variables of the namespace. initSession() reads
 * the file, has it decoded, hands the announced achievements to their keeper and assigns the
 * fields; storeSession() goes the other way and encodes fields and achievements into one document.
 * record() and assign() translate between the variables and the struct that the codec works on.
 * initSession() has to run before the first store, which would otherwise replace the saved
 * progress with the variables' initial values.
 */
#include "core/Session.hpp"

#include <ctime>
#include <optional>
#include <string>

#include "core/AppController.hpp"
#include "game/Catalogues.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "platform/random.hpp"

namespace game::Session {

namespace {

// The announced ids live in one of two places: behind the callbacks of `external` once those are
// set, otherwise in `own`. Both helpers below test for the callback on each call.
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
  const Catalogues& held = catalogues();
  Environment e;
  e.files = &p.files();
  e.defaults = held.sessionDefaults();
  e.themeIds = held.themeIds();
  e.random = &p.random();
  e.seedSeconds = static_cast<std::uint32_t>(std::time(nullptr));
  return e;
}

void initSession() { initSession(currentEnvironment()); }

void initSession(const Environment& env) {
  // Missing: a first start. Unreadable: the files told it and hold the file; the defaults serve this run.
  const platform::DocumentRead content =
      env.files ? env.files->readDocument(kSessionFileName) : platform::DocumentRead{};
  DecodedSession decoded = decodeSessionFile(
      content.status == platform::DocumentRead::Status::Read ? content.content : std::string(), env.defaults);
  // An oversized file reaches the decoder as empty text, which counts as no damage, so the reason
  // is set here to send the file through the same move aside.
  if (content.status == platform::DocumentRead::Status::TooLarge) decoded.damage = content.message;
  if (decoded.damage && env.files) {
    // Kept aside as the inventory is, and told whatever `debug` says.
    const std::optional<std::string> aside = env.files->moveDocumentAside(kSessionFileName);
    platform::Console::instance().printErrorLine(
        "Session file " + std::string(kSessionFileName) + " could not be read (" + *decoded.damage + "); " +
        (aside ? "moved aside to " + *aside + ";" : std::string("it could not be moved aside;")) +
        " the fields that could not be read took their defaults.");
  }
  // A line without field 6, or no file at all, leaves the keeper uncalled.
  if (decoded.announcedAchievements) initAnnounced(*decoded.announcedAchievements);
  assign(decoded.record);
  lastScore = 0;
  logFields();

  // The menu's theme: drawn among all themes but the first, and not stored.
  if (env.random) env.random->seed(env.seedSeconds);
  const int n = static_cast<int>(env.themeIds.size());
  if (n >= 2 && env.random) {
    // The draw counts from 1, so a 2 becomes index 1, the second theme, and the first cannot come
    // up. With fewer than two themes there is no other to draw and the default serves.
    homePageTheme = env.themeIds[static_cast<std::size_t>(env.random->integer(2, n) - 1)];
  } else {
    homePageTheme = env.defaults.firstThemeId;
  }
  AppController::log("random home page theme = " + homePageTheme);
}

bool storeSession() { return storeSession(platform::current().files()); }

bool storeSession(const platform::Files& files) {
  // The file is written whole, so the announced ids are fetched anew for each write; leaving them
  // out would erase them from the file.
  const bool written = files.writeDocument(kSessionFileName, encodeSessionFile(record(), announced())).ok;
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

void setTutorialComplete(bool complete) {
  tutorialComplete = complete;
  storeSession();
}

void incrementLaunchesCounter() {
  launchesCounter += 1;
  storeSession();
}

// A new stored field has to be added both here and in assign(); if it is missing here, the file
// gets the struct's default instead of the player's value.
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

// The selected dog and theme become empty texts here, not the catalogue defaults, which
// initSession() applies. An external keeper stays set and keeps its ids.
void reset() {
  assign(SessionRecord{});
  lastScore = 0;
  homePageTheme.clear();
  facebookLoggedIn = false;
  keeper().own.clear();
}

// Ids already in `own` are not passed on, so a keeper has to be set before initSession() to be
// given those from the file.
void setAnnouncedAchievementsKeeper(AnnouncedAchievementsKeeper k) { keeper().external = std::move(k); }

}  // namespace game::Session
