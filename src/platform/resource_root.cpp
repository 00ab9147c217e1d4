/*
 * Probes a short list of folders for the resources, keeping the ones it tried so that a failed
 * search can be reported, and asks the system for the program's own path.
 */
#include "platform/resource_root.hpp"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

ResourceSearch findResourceRoot(const fs::path& executable, const fs::path& compiledIn) {
  ResourceSearch search;
  std::vector<fs::path> candidates;
  if (!executable.empty()) {
    // For /opt/app/bin/game the candidates are /opt/app/bin/res, then /opt/app/res.
    const fs::path beside = executable.parent_path();
    candidates.push_back(beside / "res");
    candidates.push_back(beside.parent_path() / "res");
  }
  candidates.push_back(compiledIn);
  for (const fs::path& folder : candidates) {
    search.tried.push_back(folder);
    std::error_code ec;
    // The error_code form does not throw: a folder that is missing or unreadable just counts as
    // not holding the resources.
    if (fs::is_regular_file(folder / "config.json", ec)) {
      search.found = folder;
      break;
    }
  }
  return search;
}

fs::path executablePath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

std::string listOfFolders(const std::vector<fs::path>& folders) {
  std::string out;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) out += i + 1 == folders.size() ? " and " : ", ";
    out += folders[i].string();
  }
  return out;
}

}  // namespace platform
