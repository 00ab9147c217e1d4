// Installs the game's fonts into <out>/fonts/. The display configuration's "tolvane" is Yanone Kaffeesatz Bold
// (Debian fonts-yanone-kaffeesatz): a casual, hand-drawn face that is condensed enough for what the game writes
// at fixed sizes into fixed places (six-digit prices at size 40 in a 150-unit shop slot, achievement titles at
// size 25 in the banner), with the German umlauts and sharp s. The fat display face of the pictures' headlines
// and buttons would overflow those places. The system font ("") is DejaVu Sans (fonts-dejavu-core). FreeType
// reads the OpenType file under the ".ttf" name the display configuration uses.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files.hpp"
#include "generators.hpp"
#include "text.hpp"

namespace assetgen {

namespace {

namespace fs = std::filesystem;

fs::path findFile(const std::vector<fs::path>& candidates, const char* package) {
  for (const fs::path& p : candidates) {
    if (fs::is_regular_file(p)) return p;
  }
  std::string tried;
  for (const fs::path& p : candidates) tried += " " + p.string();
  throw std::runtime_error(std::string("assetgen: font file missing (install the Debian package ") + package +
                           ", e.g. with scripts/install-deps.sh); looked for:" + tried);
}

void copyFont(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  std::ostringstream bytes;
  if (!in || !(bytes << in.rdbuf())) throw std::runtime_error("assetgen: cannot read " + from.string());
  writeFile(to, bytes.str());
}

}  // namespace

void installFont(Context& ctx) {
  const fs::path display =
      findFile({"/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf",
                "/usr/local/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf"},
               "fonts-yanone-kaffeesatz");
  std::vector<fs::path> sans;
  if (const std::string configured = fontFile(Font::body); !configured.empty()) sans.emplace_back(configured);
  sans.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  sans.emplace_back("/usr/local/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  const fs::path system = findFile(sans, "fonts-dejavu-core");
  copyFont(display, ctx.out() / "fonts" / "tolvane.ttf");
  copyFont(system, ctx.out() / "fonts" / "system.ttf");
}

}  // namespace assetgen
