#pragma once
// The host's shell on a desktop: browser, system information, and the phone profile the game believes it runs
// on.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/shell.hpp"

namespace platform {

// Which device the window build plays: the desktop itself, or a phone profile.
enum class DeviceProfile { Desktop, Android, IPhone };

// "desktop", "android" or "iphone"; nullopt for anything else.
std::optional<DeviceProfile> parseDeviceProfile(const std::string& name);

// The platform name a profile reports: "Android", "iPhone OS", or on the desktop the host's own ("Mac OS X",
// "Win", "Linux", or whatever else SDL names it).
std::string profilePlatformName(DeviceProfile profile);

// The locale from the desktop's preferred locales ("de_DE", or "de" without a country; "en_US" and "en" when
// the desktop names none). URLs open in the desktop's browser, or, when `urlRecord` names a file (automation),
// are appended to it one a line instead; there is no status bar to hide.
std::unique_ptr<Shell> makeSdlShell(DeviceProfile profile, std::filesystem::path urlRecord = {});

// The user's per-application data folder (created when missing); nullopt when the desktop has none.
std::optional<std::filesystem::path> userDataFolder(const std::string& organisation, const std::string& app);

}  // namespace platform
