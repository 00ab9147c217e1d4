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

inline int be16(const std::string& b, std::size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

// Pixel size from a PNG's header chunk; nothing when the bytes are no PNG.
inline std::optional<Size> pngSize(const std::string& b) {
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) {
    return std::nullopt;
  }
  return Size{(be16(b, 16) << 16) | be16(b, 18), (be16(b, 20) << 16) | be16(b, 22)};
}

inline std::optional<Size> pngSize(const std::filesystem::path& file) { return pngSize(readFile(file)); }

// Pixel size from a PNG's header chunk or a JPEG's start-of-frame marker.
inline std::optional<Size> pixelSize(const std::filesystem::path& file) {
  const std::string b = readFile(file);
  if (const auto png = pngSize(b)) return png;
  if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
    std::size_t at = 2;
    while (at + 9 < b.size() && static_cast<unsigned char>(b[at]) == 0xFF) {
      const int marker = static_cast<unsigned char>(b[at + 1]);
      if (marker >= 0xC0 && marker <= 0xC2) return Size{be16(b, at + 7), be16(b, at + 5)};
      at += 2 + static_cast<std::size_t>(be16(b, at + 2));
    }
  }
  return std::nullopt;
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
