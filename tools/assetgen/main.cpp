// assetgen --out DIR --catalogues DIR [--jobs N] [--contact-sheets DIR] [--only PART[,PART...]]
//
// --catalogues names the folder of the dog and theme catalogues (dogs.json, themes.json) that the pictures
// take their ids, names, paths and sign labels from.
// PART is one of sheets, themes, dogs, ui, sounds, font; without --only every part runs.
// Draws every picture, packs the sprite sheets, writes their frame tables, the two image-size tables, the
// sounds and the font below DIR. The same sources give byte-identical output whatever the job count.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "canvas.hpp"
#include "contact.hpp"
#include "files.hpp"
#include "generators.hpp"
#include "image_size.hpp"
#include "parallel.hpp"

namespace {

namespace fs = std::filesystem;
using assetgen::Context;

struct Options {
  fs::path out;
  fs::path catalogues;
  fs::path contactSheets;
  int jobs = 0;
  std::set<std::string> only;  // empty: all parts
};

const std::map<std::string, void (*)(Context&)>& parts() {
  static const std::map<std::string, void (*)(Context&)> p = {
      {"sheets", assetgen::generateSheets},    {"themes", assetgen::generateThemePictures},
      {"dogs", assetgen::generateDogPictures}, {"ui", assetgen::generateUi},
      {"sounds", assetgen::generateSounds},    {"font", assetgen::installFont}};
  return p;
}

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr,
               "assetgen: %s\nusage: assetgen --out DIR --catalogues DIR [--jobs N] [--contact-sheets DIR] "
               "[--only PART[,PART...]]\n",
               why);
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--out") {
      o.out = value;
    } else if (arg == "--catalogues") {
      o.catalogues = value;
    } else if (arg == "--contact-sheets") {
      o.contactSheets = value;
    } else if (arg == "--jobs") {
      try {
        o.jobs = std::stoi(value);
      } catch (const std::exception&) {
        usage("--jobs needs a number");
      }
      if (o.jobs < 1) usage("--jobs needs a number of at least 1");
    } else if (arg == "--only") {
      std::size_t start = 0;
      while (start <= value.size()) {
        const auto comma = value.find(',', start);
        const std::string part =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (parts().count(part) == 0) usage(("unknown part " + part).c_str());
        o.only.insert(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else {
      usage(("unknown option " + arg).c_str());
    }
  }
  if (o.out.empty()) usage("--out is required");
  if (o.catalogues.empty()) usage("--catalogues is required");
  if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return o;
}

// The image-size table of one language: one row per recorded picture at its content size, and one for its
// "@2" file at that file's pixel size unless the picture recorded the "@2" row itself.
void writeSizeTable(const Context& ctx, const std::string& lang) {
  std::map<std::string, std::pair<int, int>> rows;
  auto add = [&](const std::string& path, int w, int h) {
    const auto [it, inserted] = rows.emplace(path, std::pair{w, h});
    if (!inserted && it->second != std::pair{w, h}) {
      throw std::runtime_error("assetgen: two sizes recorded for " + lang + " " + path);
    }
  };
  for (const auto& image : ctx.localizedImages()) {
    if (image.lang == lang) add(image.path, image.width, image.height);
  }
  std::map<std::string, std::pair<int, int>> twins;
  for (const auto& [path, size] : rows) {
    const std::string twin = assetgen::withScaleSuffix(path);
    if (path.find("@2.") != std::string::npos || rows.count(twin) != 0) continue;
    const fs::path file = ctx.out() / "graphics_localized" / lang / twin;
    if (fs::exists(file)) {
      const auto px = assetgen::requireImageFileSize(file);
      twins.emplace(twin, std::pair{px.width, px.height});
    } else {
      twins.emplace(twin, std::pair{size.first * 2, size.second * 2});
    }
  }
  rows.merge(twins);
  nlohmann::json images = nlohmann::json::object();
  for (const auto& [path, size] : rows) images[path] = {{"width", size.first}, {"height", size.second}};
  assetgen::writeJson(ctx.out() / "graphics_localized" / lang / "graphics" / "metadata.json",
                      nlohmann::json{{"images", images}});
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  try {
    Context ctx(options.out, assetgen::Catalogue::load(options.catalogues));
    {
      assetgen::WorkerPool pool(options.jobs);
      std::vector<std::function<void()>> tasks;
      for (const auto& part : parts()) {
        if (!options.only.empty() && options.only.count(part.first) == 0) continue;
        tasks.push_back([&ctx, generate = part.second] { generate(ctx); });
      }
      assetgen::runParallel(std::move(tasks));
      writeSizeTable(ctx, "en");
      writeSizeTable(ctx, "de");
      if (!options.contactSheets.empty()) {
        std::vector<std::function<void()>> sheets;
        for (const auto& group : assetgen::contactGroups()) {
          sheets.push_back([&, group] { assetgen::writeContactSheet(ctx.out(), group, options.contactSheets); });
        }
        assetgen::runParallel(std::move(sheets));
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: generated %s in %.2f s on %d jobs\n", options.out.string().c_str(), seconds,
              options.jobs);
  return 0;
}
