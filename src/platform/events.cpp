/*
 * Translates event phases and types to their text names and back. One table for each enum serves
 * both directions, so a name and its value cannot drift apart.
 */
#include "platform/events.hpp"

#include <array>
#include <utility>

namespace platform {

namespace {

// A new enumerator needs a row and a larger array size. A size above the number of rows would
// leave blank entries that match an empty name.
constexpr std::array<std::pair<TouchPhase, std::string_view>, 4> kTouchPhases{{
    {TouchPhase::Began, "began"},
    {TouchPhase::Moved, "moved"},
    {TouchPhase::Ended, "ended"},
    {TouchPhase::Cancelled, "cancelled"},
}};
constexpr std::array<std::pair<KeyPhase, std::string_view>, 2> kKeyPhases{{
    {KeyPhase::Down, "down"},
    {KeyPhase::Up, "up"},
}};
constexpr std::array<std::pair<SystemEventType, std::string_view>, 4> kSystemEvents{{
    {SystemEventType::Start, "applicationStart"},
    {SystemEventType::Suspend, "applicationSuspend"},
    {SystemEventType::Resume, "applicationResume"},
    {SystemEventType::Exit, "applicationExit"},
}};

// A value without a row gives an empty view.
template <typename E, std::size_t N>
std::string_view lookUp(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [e, name] : table)
    if (e == value) return name;
  return {};
}

// Chosen over the form above by the type of the second argument. The match is exact, case
// included: "Began" finds nothing.
template <typename E, std::size_t N>
std::optional<E> lookUp(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
  for (const auto& [e, n] : table)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view nameOf(TouchPhase phase) { return lookUp(kTouchPhases, phase); }
std::string_view nameOf(KeyPhase phase) { return lookUp(kKeyPhases, phase); }
std::string_view nameOf(SystemEventType type) { return lookUp(kSystemEvents, type); }

// An unknown name gives nullopt, never a default phase.
std::optional<TouchPhase> touchPhaseNamed(std::string_view name) { return lookUp(kTouchPhases, name); }
std::optional<KeyPhase> keyPhaseNamed(std::string_view name) { return lookUp(kKeyPhases, name); }
std::optional<SystemEventType> systemEventNamed(std::string_view name) { return lookUp(kSystemEvents, name); }

}  // namespace platform
