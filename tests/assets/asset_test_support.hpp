#pragma once
// Helpers the asset tests share: the generated resource root, whole-file reads, picture sizes from PNG and
// JPEG headers, "@2" twins and the localized image-size tables.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assetgen/image_size.hpp"
#include "platform/data_modules.hpp"

namespace assettest {

inline const std::filesystem::path kRes = DOGRUN_RES_DIR;

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pixel size from a PNG's header chunk or a JPEG's start-of-frame marker; nothing when the bytes are neither.
inline std::optional<Size> pixelSize(const std::string& bytes) {
  const auto size = assetgen::imageSize(bytes);
  if (!size) return std::nullopt;
  return Size{size->width, size->height};
}

inline std::optional<Size> pixelSize(const std::filesystem::path& file) { return pixelSize(readFile(file)); }

// Each shipped theme's id with its track configuration, in the catalogue's order; a file that cannot be read
// gives a null configuration.
inline std::vector<std::pair<std::string, nlohmann::json>> themeTracks() {
  std::vector<std::pair<std::string, nlohmann::json>> out;
  for (const auto& theme : nlohmann::json::parse(readFile(kRes / "themes.json"))) {
    const std::string id = theme.at("id").get<std::string>();
    const std::string track = readFile(kRes / "tracks" / (id + ".json"));
    out.emplace_back(id, track.empty() ? nlohmann::json() : nlohmann::json::parse(track));
  }
  return out;
}

// "a/b.png" -> "a/b@2.png"
inline std::string twin(const std::string& path) {
  const auto dot = path.rfind('.');
  return path.substr(0, dot) + "@2" + path.substr(dot);
}

// The data modules of the generated resource root, loaded once for all tests.
inline const platform::DataModules& modules() {
  static const platform::DataModules m(kRes);
  return m;
}

inline std::filesystem::path localized(const std::string& lang, const std::string& path) {
  return kRes / "graphics_localized" / lang / path;
}

// A size-table entry's width and height.
template <class Json>
Size entrySize(const Json& entry) {
  return Size{entry.at("width").template get<int>(), entry.at("height").template get<int>()};
}

// The "images" of a language's image-size table in file order; empty when there is no table.
inline nlohmann::ordered_json sizeTable(const std::string& lang) {
  std::ifstream in(localized(lang, "graphics/metadata.json"));
  if (!in) return nlohmann::ordered_json::object();
  return nlohmann::ordered_json::parse(in).value("images", nlohmann::ordered_json::object());
}

// The row of `path` in a size table, if it has one.
template <class Json>
std::optional<Size> row(const Json& table, const std::string& path) {
  if (!table.contains(path)) return std::nullopt;
  return entrySize(table.at(path));
}

}  // namespace assettest
