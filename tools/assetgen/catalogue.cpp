/*
 * Loads dogs.json and themes.json into plain entry structs and finds entries by id.
 * Catalogue::load parses each file whole, wraps each array element in a Record that knows the file
 * and the entry's id, and pulls the fields out through the Record's checked getters. The first
 * missing or mistyped field ends the load with a std::runtime_error, so a Catalogue that load
 * returns has all its required fields. Lookups then scan the entries in file order.
 */
#include "catalogue.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// An unreadable file and broken JSON both leave as std::runtime_error with the path; the parser's
// own exception would not say which file it was reading.
nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("assetgen: cannot read the catalogue " + file.string());
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("assetgen: " + file.string() + ": " + e.what());
  }
}

// Field access that names the file, the record and the field when the data is not what the pictures need.
class Record final {
 public:
  // Keeps references to file and value, so both must outlive the Record; the label is owned
  // because callers build it as a temporary.
  Record(const fs::path& file, const nlohmann::json& value, std::string where)
      : file_(file), value_(value), where_(std::move(where)) {}

  // The getters below all go through here, so a missing key is reported the same way everywhere.
  // The returned reference points into the parsed document.
  const nlohmann::json& at(const std::string& key) const {
    if (!value_.is_object() || !value_.contains(key)) fail(key, "is missing");
    return value_.at(key);
  }
  std::string text(const std::string& key) const {
    const auto& v = at(key);
    if (!v.is_string()) fail(key, "is no text");
    return v.get<std::string>();
  }
  // Only a missing key gives the empty string; a key holding something other than text, null
  // included, still fails in text().
  std::string optionalText(const std::string& key) const {
    return value_.is_object() && value_.contains(key) ? text(key) : std::string();
  }
  std::vector<std::string> texts(const std::string& key) const {
    const auto& v = at(key);
    if (!v.is_array() || v.empty()) fail(key, "is no list of texts");
    std::vector<std::string> out;
    for (const auto& e : v) {
      if (!e.is_string()) fail(key, "is no list of texts");
      out.push_back(e.get<std::string>());
    }
    return out;
  }
  // Reads a number one level down: key "collisionRect" with inner "x" is reported as
  // "collisionRect.x" on failure.
  double number(const std::string& key, const std::string& inner) const {
    const auto& v = at(key);
    if (!v.is_object() || !v.contains(inner) || !v.at(inner).is_number()) fail(key + "." + inner, "is no number");
    return v.at(inner).get<double>();
  }
  // [r, g, b, a] with parts 0 to 255.
  Rgba colour(const std::string& key) const {
    const auto& v = at(key);
    if (!v.is_array() || v.size() != 4) fail(key, "is no [r, g, b, a] colour");
    double parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!v[i].is_number() || v[i].get<double>() < 0 || v[i].get<double>() > 255) {
        fail(key, "is no [r, g, b, a] colour");
      }
      // 255 becomes 1.0 and 51 becomes 0.2; fractional parts such as 127.5 are accepted too.
      parts[i] = v[i].get<double>() / 255.0;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
  }

 private:
  // Being noreturn, it lets the getters use a value right after its check without an else branch.
  [[noreturn]] void fail(const std::string& key, const char* what) const {
    throw std::runtime_error("assetgen: " + file_.string() + ": " + where_ + " field " + key + " " + what);
  }

  const fs::path& file_;
  const nlohmann::json& value_;
  std::string where_;
};

// The id is not known yet, so this Record is labelled with the zero-based index: a fourth entry
// without an id is reported as "entry 3 field id is missing".
std::string idOf(const fs::path& file, const nlohmann::json& entry, std::size_t index) {
  return Record(file, entry, "entry " + std::to_string(index)).text("id");
}

}  // namespace

Catalogue Catalogue::load(const fs::path& folder) {
  Catalogue c;
  const fs::path dogsFile = folder / "dogs.json";
  const nlohmann::json dogs = readJson(dogsFile);
  if (!dogs.is_array() || dogs.empty())
    throw std::runtime_error("assetgen: " + dogsFile.string() + " lists no dog");
  for (std::size_t i = 0; i < dogs.size(); ++i) {
    const Record r(dogsFile, dogs[i], "dog " + idOf(dogsFile, dogs[i], i));
    const auto box = [&r](const std::string& key) {
      return DogBox{r.number(key, "x"), r.number(key, "y"), r.number(key, "width"), r.number(key, "height")};
    };
    // Positional initialisation: the order must follow the fields of DogEntry. Swapping two texts
    // would still compile.
    c.dogs_.push_back({r.text("id"), r.text("breedName"), r.text("dogSelectorPicture"),
                       r.text("dogSelectorPictureName"), r.text("animationSpriteSheetRoot"),
                       r.text("animationSpriteSheet"), r.texts("sndBark"), r.text("sndDeath"),
                       box("collisionRect"), box("boundsRect")});
  }
  const fs::path themesFile = folder / "themes.json";
  const nlohmann::json themes = readJson(themesFile);
  if (!themes.is_array() || themes.empty()) {
    throw std::runtime_error("assetgen: " + themesFile.string() + " lists no theme");
  }
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const Record r(themesFile, themes[i], "theme " + idOf(themesFile, themes[i], i));
    // One offset serves both labels below, which differ only in colour.
    const double x = r.number("distanceMarkTextPosOffsetiOS", "x");
    const double y = r.number("distanceMarkTextPosOffsetiOS", "y");
    c.themes_.push_back({r.text("id"),
                         r.text("themeSelectorPicture"),
                         r.text("background"),
                         r.text("foreground"),
                         r.text("decoration"),
                         r.text("distanceMark"),
                         r.text("distanceMarkActive"),
                         r.text("homePageBg"),
                         r.optionalText("music"),
                         {r.colour("distanceMarkTextColor"), x, y},
                         {r.colour("distanceMarkActiveTextColor"), x, y}});
  }
  return c;
}

// With a repeated id the first entry wins, as load does not reject duplicates. The reference lives
// as long as the Catalogue.
const DogEntry& Catalogue::dog(const std::string& id) const {
  for (const auto& d : dogs_) {
    if (d.id == id) return d;
  }
  throw std::runtime_error("assetgen: the dog catalogue has no dog " + id);
}

const ThemeEntry& Catalogue::theme(const std::string& id) const {
  for (const auto& t : themes_) {
    if (t.id == id) return t;
  }
  throw std::runtime_error("assetgen: the theme catalogue has no theme " + id);
}

std::vector<std::string> Catalogue::themeIds() const {
  std::vector<std::string> ids;
  ids.reserve(themes_.size());
  for (const auto& t : themes_) ids.push_back(t.id);
  return ids;
}

}  // namespace assetgen
