#pragma once
// Where the game's resources are when no folder is named: beside the executable first (its own res/, then
// ../res/, so a moved or packaged build finds its own), then the folder compiled into the build.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ResourceSearch {
  std::optional<std::filesystem::path> found;
  std::vector<std::filesystem::path> tried;  // in the order looked at, up to and with the one found
};

// A folder holds the resources when it has the display configuration module (config.json). An empty
// `executable` skips the folders beside it.
ResourceSearch findResourceRoot(const std::filesystem::path& executable, const std::filesystem::path& compiledIn);
// The running program's file; empty when the system does not tell.
std::filesystem::path executablePath();
// "A, B and C" for the message that none of the folders holds the resources.
std::string listOfFolders(const std::vector<std::filesystem::path>& folders);

}  // namespace platform
