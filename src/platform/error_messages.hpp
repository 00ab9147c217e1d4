/*
 * Holds fixed messages as constants and builds those that name a value from their arguments. The
 * builders copy what they are given into a new string, so the result stays valid after the
 * arguments are gone. Two small helpers give names and number ranges the same look throughout.
 * Nothing here checks a value or raises an error: the caller decides that a rule is broken and
 * picks the text.
 */
#pragma once
// Every message the platform core raises a contract error with, in one place. The texts are the platform's
// own; callers and tests may match them.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::errors {

// The view is copied into a string first, because + does not join a literal and a string_view.
// Quotes inside the name are not escaped.
inline std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
// Shows the valid numbers, counted from 1: 8 gives (1..8). A count of 0 gives (1..0), which reads
// as an empty range.
inline std::string oneTo(int n) { return "(1.." + std::to_string(n) + ")"; }

// The platform and its parts.
inline constexpr const char* kNoPlatform = "No platform is running.";
// The part is put in without quotes: audio gives "Platform: missing backend: audio".
inline std::string missingBackend(std::string_view what) {
  return "Platform: missing backend: " + std::string(what);
}
inline constexpr const char* kNoGameNetwork = "Platform: the game network factory returned nothing";
inline constexpr const char* kNoSocialNetwork = "Platform: the social network factory returned nothing";
// Differs from the factory messages above: the network did exist, but it was asked for while the
// platform was ending.
inline constexpr const char* kGameNetworkGone = "Platform: the game network is gone (the platform is ending)";
inline constexpr const char* kSocialNetworkGone = "Platform: the social network is gone (the platform is ending)";

// Listeners, timers and transitions.
inline constexpr const char* kEmptyListener = "ListenerList: the listener is empty";
// Same wording as for ListenerList; only the prefix tells which kind of list refused the listener.
inline constexpr const char* kEmptyConsumer = "ConsumerList: the listener is empty";
inline constexpr const char* kEmptyTouchListener = "addTouchListener: the listener is empty";
inline constexpr const char* kEmptyTapListener = "addTapListener: the listener is empty";
// By this wording 0 iterations is no error; only a negative count is.
inline constexpr const char* kNegativeIterations = "performWithDelay: iterations must not be negative";
inline constexpr const char* kNoTimerFunction = "performWithDelay: no function to call";
inline constexpr const char* kNoTransitionTarget = "transition: no target object";

// The scene graph.
inline constexpr const char* kInsertNull = "insert: the object is null";
// One text covers both cases, a group put into itself and a group put into something it already
// contains.
inline constexpr const char* kInsertCycle = "insert: a group cannot hold itself or one of its ancestors";

// Clock and random numbers.
inline constexpr const char* kFpsNotPositive = "VirtualClock: fps must be positive";
inline constexpr const char* kTimeBackwards = "VirtualClock: time does not run backwards";
// Empty when n is below 1, for example [1, 0].
inline constexpr const char* kEmptyRange1N = "Random: the interval [1, n] is empty";
// Empty when b is below a; a equal to b still holds one number.
inline constexpr const char* kEmptyRangeAB = "Random: the interval [a, b] is empty";

// Alerts.
inline constexpr const char* kAlertWithoutButtons = "Alerts: an alert needs at least one button";
// Takes the answer first and the title second, the reverse of alertHasNoButton(). Answer 3 for the
// title Quit? gives: Alerts: scripted answer 3 is not a button of "Quit?"
inline std::string scriptedAnswerNotAButton(int answer, std::string_view title) {
  return "Alerts: scripted answer " + std::to_string(answer) + " is not a button of " + quoted(title);
}
// The index is printed as passed, with no shift between counting from 0 and from 1.
inline std::string pressWithNoAlert(int index) {
  return "Alerts: press(" + std::to_string(index) + ") with no alert";
}
inline std::string alertHasNoButton(std::string_view title, int index) {
  return "Alerts: " + quoted(title) + " has no button " + std::to_string(index);
}

// Audio.
inline std::string noSuchChannel(int channel, int count) {
  return "Audio channel " + std::to_string(channel) + " does not exist " + oneTo(count);
}
// -1 is the lowest value the text admits, so 0 counts as valid too.
inline constexpr const char* kBadLoops = "Audio loops must be -1 (endless) or more";

// Sprites.
inline constexpr const char* kSpriteWithoutSet = "Sprite needs a sprite set";
inline std::string spriteHasNoSequence(std::string_view name) { return "Sprite has no sequence " + quoted(name); }
inline constexpr const char* kSpriteWithoutAnimator = "Sprite played without a SpriteAnimator";
// The range is printed from 1, so pass the frame number in the same counting: run, 9 and 8 give:
// Sprite sequence "run" has no frame 9 (1..8)
inline std::string sequenceHasNoFrame(std::string_view name, int frame, int count) {
  return "Sprite sequence " + quoted(name) + " has no frame " + std::to_string(frame) + " " + oneTo(count);
}
inline constexpr const char* kBadTimeScale = "Sprite time scale must be a number of 0 or more";
inline constexpr const char* kSetWithoutSheet = "Sprite set needs a sheet";
inline std::string setOverDisposedSheet(std::string_view image) {
  return "Sprite set over the disposed sheet " + quoted(image);
}
// The range comes ready made from the caller and is not quoted, while the image is. Here count is
// a plain total, not a range: 5..12, dog.png and 8 end in: frames 5..12 lie outside the sheet
// "dog.png" of 8 frames
inline std::string setFramesOutsideSheet(std::string_view range, std::string_view image, int count) {
  return "Sprite set frames " + std::string(range) + " lie outside the sheet " + quoted(image) + " of " +
         std::to_string(count) + " frames";
}
inline constexpr const char* kSequenceWithoutName = "Sprite sequence needs a name";
// Name and range have the same type, so swapping them compiles and only garbles the message.
inline std::string sequenceFramesOutsideSet(std::string_view name, std::string_view range, int count) {
  return "Sprite sequence " + quoted(name) + " frames " + std::string(range) + " lie outside its set of " +
         std::to_string(count) + " frames";
}
inline std::string sequenceBadTime(std::string_view name) {
  return "Sprite sequence " + quoted(name) + " time must be 0 or more";
}
// -2 is the lowest loop value the text admits, one below the limit for audio loops.
inline std::string sequenceBadLoop(std::string_view name) {
  return "Sprite sequence " + quoted(name) + " loop must be -2 or more";
}
// Frame 0 of a set of 4 gives "Sprite set has no frame 0 (1..4)", which shows that counting starts
// at 1.
inline std::string setHasNoFrame(int index, int count) {
  return "Sprite set has no frame " + std::to_string(index) + " " + oneTo(count);
}
// The general form for an error at one place in a table. Neither part is quoted here, so a caller
// that wants quotes adds them.
inline std::string frameTable(std::string_view where, std::string_view what) {
  return "Sprite frame table: " + std::string(where) + ": " + std::string(what);
}
// This and the next constant repeat the prefix of frameTable() by hand; change all three together
// to keep them alike.
inline constexpr const char* kFrameTableNotARecord = "Sprite frame table: not a record";
inline constexpr const char* kFrameTableFramesNotAList = "Sprite frame table: \"frames\" must be a list";
inline std::string sheetHasNoFrame(std::string_view image, int index, int count) {
  return "Sprite sheet " + quoted(image) + " has no frame " + std::to_string(index) + " " + oneTo(count);
}

// Display configuration and metrics.
inline std::string configMissing(std::string_view key) { return "config: missing " + quoted(key); }
inline std::string configNotANumber(std::string_view key) {
  return "config: " + quoted(key) + " must be a number";
}
inline std::string configNotAText(std::string_view key) { return "config: " + quoted(key) + " must be a text"; }
inline constexpr const char* kConfigNoContentSize = "config: the content area must have a size";
inline constexpr const char* kConfigOrientation = "config: \"orientation\" must be \"landscape\" or \"portrait\"";
inline constexpr const char* kConfigScale = "config: only \"letterbox\" scaling";
inline constexpr const char* kConfigAlignment = "config: only centred alignment";
inline constexpr const char* kConfigImageSuffix = "config: \"imageSuffix\" must map one suffix to its scale";
inline constexpr const char* kConfigFps = "config: \"fps\" must be above 0";
inline constexpr const char* kMetricsNoSize =
    "computeDisplayMetrics: the content area and the screen must have a size";
// Equal areas satisfy this rule; the shown area is wrong only where it leaves part of the content
// out.
inline constexpr const char* kMetricsShownArea =
    "computeDisplayMetrics: the shown area must hold the content area";

// Files and data modules.
inline std::string notADocumentName(std::string_view name) {
  return "Files: " + quoted(name) + " is not a plain file name in the documents folder";
}
inline std::string notAResourcePath(std::string_view path) {
  return "Files: " + quoted(path) + " is not a path inside the resource folder";
}
// The module messages start in lower case and without a prefix, unlike most others here, so they
// also read well after a colon.
inline std::string invalidModuleName(std::string_view name) { return "invalid module name " + quoted(name); }

inline std::string moduleNotFound(std::string_view name, std::string_view file) {
  return "module " + quoted(name) + " not found (no file " + std::string(file) + ")";
}
inline std::string moduleUnreadable(std::string_view name, std::string_view file) {
  return "module " + quoted(name) + " cannot be read (" + std::string(file) + ")";
}
// The reason goes last and unquoted, so it can be a whole phrase, such as the text from
// moduleTooDeep().
inline std::string moduleMalformed(std::string_view name, std::string_view file, std::string_view why) {
  return "module " + quoted(name) + " is malformed (" + std::string(file) + "): " + std::string(why);
}
// Only a reason, naming no module. Passed as why to moduleMalformed() with a and a.json, a limit
// of 32 gives: module "a" is malformed (a.json): arrays and objects nest deeper than 32 levels
inline std::string moduleTooDeep(std::size_t limit) {
  return "arrays and objects nest deeper than " + std::to_string(limit) + " levels";
}
// Built like moduleMalformed(), but the wording blames the use of the module and not its form.
inline std::string moduleUnusable(std::string_view name, std::string_view file, std::string_view why) {
  return "module " + quoted(name) + " cannot be used (" + std::string(file) + "): " + std::string(why);
}

}  // namespace platform::errors
