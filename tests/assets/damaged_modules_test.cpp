// Every shipped data module, damaged or missing, read by the loader the game reads it with: a module the game
// cannot do without ends in a contract error naming its file (which main turns into one line and exit 1);
// a localized module of a language other than the default is replaced by the default's, and said so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "asset_test_support.hpp"
#include "game/Catalogues.hpp"
#include "game/TrackConfig.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopItemConfig.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/display_config.hpp"
#include "support/headless_driver.hpp"
#include "support/temp_dir.hpp"
#include "vandrel/graphics/SpriteSheetTables.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace {

namespace fs = std::filesystem;
using assettest::kRes;

struct Damage {
  const char* name;
  std::function<std::string(const std::string& shipped)> bytes;  // nothing for a missing file
};

// Each entry turns the shipped bytes into damaged ones. The cut keeps the first half, so 101 bytes
// become 50. The wrong type swaps the outermost kind, an array for an empty object and anything
// else for an empty array, and needs a non-empty file for front(). The deep nesting is balanced,
// so its depth is the only unusual thing about it.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> all{
      {"missing", nullptr},
      {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
      {"wrong type",
       [](const std::string& s) { return s.front() == '[' ? std::string("{}") : std::string("[]"); }},
      {"too deep", [](const std::string&) { return std::string(100000, '[') + std::string(100000, ']'); }},
  };
  return all;
}

// A copy of the resource root: the data modules copied (so that one can be damaged), the rest linked.
class ResourceCopy final {
 public:
  // Parent folders are made first, since neither the copy nor the link creates them.
  ResourceCopy() {
    for (const auto& entry : fs::recursive_directory_iterator(kRes)) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), kRes);
      fs::create_directories((root() / relative).parent_path());
      // The test overwrites modules in place. Through a link that would change the shipped file
      // itself, so these must be real copies.
      if (entry.path().extension() == ".json") {
        fs::copy_file(entry.path(), root() / relative);
        modules_.push_back(relative);
      } else {
        fs::create_symlink(entry.path(), root() / relative);
      }
    }
    // Directory iteration has no specified order; sorting makes the modules run in the same order
    // each time.
    std::sort(modules_.begin(), modules_.end());
  }
  [[nodiscard]] const fs::path& root() const { return folder_.path(); }
  [[nodiscard]] const std::vector<fs::path>& modules() const { return modules_; }

 private:
  testsupport::TempDir folder_{"damaged_modules_test"};
  std::vector<fs::path> modules_;
};

// "graphics/x/ss_a@2.json" -> "graphics.x.ss_a@2"
std::string moduleName(const fs::path& relative) {
  std::string name = relative.generic_string();
  // The name must end in ".json", which holds for the paths ResourceCopy lists: "tracks/a.json" is
  // cut from 13 characters to 8 and then becomes "tracks.a".
  name.resize(name.size() - std::string(".json").size());
  std::replace(name.begin(), name.end(), '/', '.');
  return name;
}

std::unique_ptr<testsupport::HeadlessDriver> driverOver(const fs::path& root) {
  testsupport::DriverOptions options;
  options.resourceDir = root;
  return std::make_unique<testsupport::HeadlessDriver>(options);
}

// The game's own way to the module; false when the game has none (then the table below needs a row).
bool readAsTheGameDoes(const fs::path& root, const std::string& name) {
  const auto startsWith = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
  if (name == "config") {
    (void)platform::loadDisplayConfig(platform::DataModules(root));
    return true;
  }
  // Held until the function returns, because several loaders below, such as loadTrackConfig(name),
  // are given neither the root nor the driver.
  auto driver = driverOver(root);
  if (name == "setup" || name == "dogs" || name == "themes") {
    (void)game::Catalogues::load(driver->platform());
  } else if (name == "petShop") {
    (void)game::loadPetShopItems(driver->platform().data());
  } else if (startsWith("tracks.")) {
    (void)game::loadTrackConfig(name);
  } else if (startsWith("graphics.")) {
    (void)vandrel::SpriteSheetTables::getSpriteSheetData(name);
  } else if (name == game::kLocalizationModule) {
    (void)game::ResourceManager();
  } else if (startsWith("graphics_localized.")) {
    // Takes exactly two characters after the prefix, so "graphics_localized.de.setup" gives "de".
    // A language folder with a longer name would be cut short.
    const std::string folder = name.substr(std::string("graphics_localized.").size(), 2);
    game::ResourceManager resources;
    resources.setLanguageDirectory(folder);
    if (name.ends_with(".setup")) {
      (void)resources.getLocalizedSetup();
    } else if (name.ends_with(".achievements_def")) {
      (void)resources.getAchievementDef();
    } else if (name.ends_with(".graphics.metadata")) {
      (void)resources.getImage("graphics/commonDialog/cancelBtn.png");
    } else {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

// Damages one module at a time in every listed way, reads it and restores it before the next
// round, so that an error can only come from the module under test.
TEST(DamagedModules, EndInAnErrorNamingTheFileOrFallBackToTheDefaultLanguage) {
  const ResourceCopy copy;
  // A lower bound, so that an empty or nearly empty resource root cannot pass by leaving the loop
  // with little to do.
  ASSERT_GE(copy.modules().size(), 50u);
  for (const fs::path& relative : copy.modules()) {
    const std::string name = moduleName(relative);
    const fs::path file = copy.root() / relative;
    // Read before the first damage: these bytes are both the input of each damage and what is
    // written back afterwards.
    const std::string shipped = assettest::readFile(file);
    const bool fallsBack = name.rfind("graphics_localized.de.", 0) == 0;
    // The English size table has no other language to fall back to, yet it does not end in an
    // error either: its pictures become placeholders.
    const bool placeholders = name == "graphics_localized.en.graphics.metadata";
    for (const Damage& damage : damages()) {
      SCOPED_TRACE(relative.generic_string() + ", " + damage.name);
      if (damage.bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the loader opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.bytes(shipped);
      } else {
        fs::remove(file);
      }
      // A new capture for each damage, begun before the loader runs, so that the first line seen
      // below belongs to this round.
      vandrel::ScopedConsoleCapture console;
      std::string error;
      bool known = false;
      try {
        known = readAsTheGameDoes(copy.root(), name);
      } catch (const platform::ContractError& e) {
        // The throw skipped the assignment above, but a loader that threw was found all the same.
        // Other exception types are not caught and fail the test.
        known = true;
        error = e.what();
      }
      ASSERT_TRUE(known) << name << " has no loader in this test";
      const std::string path = file.generic_string();
      // Where the game carries on, no error may surface, and the first console line must name both
      // the damaged file and what is used instead.
      if (fallsBack || placeholders) {
        EXPECT_EQ(error, "");
        ASSERT_FALSE(console.lines().empty());
        const std::string& line = console.lines().front();
        EXPECT_NE(line.find(path), std::string::npos) << line;
        const std::string instead =
            fallsBack ? "falling back to " + (copy.root() / "graphics_localized/en").generic_string()
                      : "pictures are shown as placeholders";
        EXPECT_NE(line.find(instead), std::string::npos) << line;
      } else {
        // This also catches a loader that accepts the damage: error then stays empty and the path
        // is not found in it.
        EXPECT_NE(error.find(path), std::string::npos) << "error: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      }
      // Also creates the file again after the "missing" round.
      std::ofstream(file, std::ios::binary | std::ios::trunc) << shipped;
    }
  }
}

}  // namespace
