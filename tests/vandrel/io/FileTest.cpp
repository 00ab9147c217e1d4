/*
 * Checks path helpers that cut an extension, turn a path into a module name, look that module up,
 * and test whether a file exists in the resource or the documents folder, all against a small
 * temporary tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data_modules.hpp"
#include "platform/files.hpp"
#include "support/temp_dir.hpp"
#include "vandrel/io/File.hpp"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

TEST(File, RemoveFileNameExtension) {
  // The cut is at the last dot of the whole string, folders included, so "old.dir/file" becomes
  // "old" and ".hidden" becomes empty.
  const std::pair<const char*, const char*> cases[] = {
      {"a/b.c.png", "a/b.c"}, {".hidden", ""}, {"old.dir/file", "old"}, {"plain", "plain"}, {"x.", "x"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(File::removeFileNameExtension(name), expected) << name;
}

TEST(File, ModulesByPath) {
  const testsupport::TempDir folder("vandrel-modules");
  const fs::path& root = folder.path();
  fs::create_directories(root / "graphics/theme");
  std::ofstream(root / "graphics/theme/x.json") << R"({"ok": true})";
  std::ofstream(root / "broken.json") << "{";
  const platform::DataModules modules(root);

  EXPECT_EQ(File::moduleNameOf("graphics/theme/x.lua"), "graphics.theme.x");
  EXPECT_EQ(File::moduleNameOf("graphics/theme/x"), "graphics.theme.x");
  // Only a .lua ending is dropped; any other dot stays, so the name ends in ".json".
  EXPECT_EQ(File::moduleNameOf("a/b.json"), "a.b.json");

  // The path says .lua but the file on disk is x.json: the lookup goes by module name, not by the
  // ending.
  const ModuleLookup found = File::existsAsModule(modules, "graphics/theme/x.lua");
  ASSERT_TRUE(found.found);
  EXPECT_EQ((*found.module)["ok"], true);
  // An absent module, one that does not parse ("broken.lua" leads to broken.json with its single
  // brace), a path out of the root and an empty path all end alike: no exception, a null module
  // and a message.
  for (const char* path : {"graphics/theme/missing.lua", "broken.lua", "../outside", ""}) {
    const ModuleLookup missing = File::existsAsModule(modules, path);
    EXPECT_FALSE(missing.found) << path;
    EXPECT_EQ(missing.module, nullptr);
    EXPECT_FALSE(missing.message.empty()) << path;
  }

  const platform::Files files(root, root / "docs");
  fs::create_directories(root / "docs");
  std::ofstream(root / "docs/.session.dat") << "x";
  EXPECT_TRUE(File::exists(files, "graphics/theme/x.json"));
  EXPECT_FALSE(File::exists(files, "graphics/theme/y.json"));
  // This path leaves the root and comes back to a file that does exist, and is still refused.
  EXPECT_FALSE(File::exists(files, "../" + root.filename().string() + "/broken.json"));
  EXPECT_TRUE(File::exists(files, ".session.dat", File::Folder::Documents));
  EXPECT_FALSE(File::exists(files, "../docs/.session.dat", File::Folder::Documents));
}

}  // namespace
}  // namespace vandrel
