/*
 * Lays out folder trees in a temporary directory and checks which res folder findResourceRoot
 * picks, which folders it reports as tried, and how listOfFolders words them.
 */
#include "platform/resource_root.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The program's own res/ first, then ../res/, then the compiled-in folder; a folder counts by its config.json.
TEST(ResourceRoot, BesideTheProgramFirstThenTheCompiledInFolder) {
  const testsupport::TempDir folder("resource_root_test");
  const fs::path base = folder.path();
  const fs::path exe = base / "pkg" / "bin" / "dogrun";
  const fs::path own = base / "pkg" / "bin" / "res", up = base / "pkg" / "res", built = base / "build" / "res";
  struct Case {
    std::vector<fs::path> holding;  // the folders with a config.json
    std::optional<fs::path> found;
    std::size_t tried;
  };
  const Case cases[] = {
      {{own, up, built}, own, 1},
      {{up, built}, up, 2},
      {{built}, built, 3},
      {{}, std::nullopt, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holding.size());
    // Emptied for each case, so a config.json written by the case before cannot decide this one.
    for (const fs::path& f : {own, up, built}) fs::remove_all(f);
    for (const fs::path& f : {own, up, built}) fs::create_directories(f);  // a folder without it is passed over
    for (const fs::path& f : c.holding) std::ofstream(f / "config.json") << "{}";
    const ResourceSearch search = findResourceRoot(exe, built);
    EXPECT_EQ(search.found, c.found);
    const std::vector<fs::path> order{own, up, built};
    // tried ends with the hit: for {up, built} the hit is second, so it is {own, up}. Without a
    // hit it is all three.
    EXPECT_EQ(search.tried, std::vector<fs::path>(order.begin(), order.begin() + static_cast<long>(c.tried)));
  }
  // An empty program path gives no folders beside the program, so the compiled-in one stands
  // alone.
  EXPECT_EQ(findResourceRoot({}, built).tried, std::vector<fs::path>{built});
  EXPECT_EQ(listOfFolders({own, up, built}), own.string() + ", " + up.string() + " and " + built.string());
}

}  // namespace
}  // namespace platform
