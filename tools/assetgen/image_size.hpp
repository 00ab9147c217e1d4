#pragma once
// The pixel size of a PNG or JPEG from its header: the PNG header chunk, or a JPEG's first start-of-frame
// marker (any of the baseline, progressive, lossless and arithmetic kinds). The one reader of picture sizes
// for the generator's size tables and for the tests that check them; it needs no image library.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The size from a file's bytes; nothing when they hold no PNG or JPEG header that says it.
inline std::optional<PixelSize> imageSize(std::string_view bytes) {
  auto u8 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
  auto be16 = [&](std::size_t i) { return static_cast<int>((u8(i) << 8) | u8(i + 1)); };
  auto be32 = [&](std::size_t i) {
    return static_cast<int>((u8(i) << 24) | (u8(i + 1) << 16) | (u8(i + 2) << 8) | u8(i + 3));
  };
  if (bytes.size() >= 24 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n" && bytes.substr(12, 4) == "IHDR") {
    return PixelSize{be32(16), be32(20)};
  }
  if (bytes.size() >= 4 && u8(0) == 0xff && u8(1) == 0xd8) {
    std::size_t i = 2;
    while (i + 9 < bytes.size() && u8(i) == 0xff) {
      const unsigned marker = u8(i + 1);
      // Start-of-frame markers are C0 to CF less C4 (Huffman tables), C8 (reserved) and CC (arithmetic
      // conditioning).
      if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
        return PixelSize{be16(i + 7), be16(i + 5)};
      }
      i += 2 + static_cast<std::size_t>(be16(i + 2));
    }
  }
  return std::nullopt;
}

// The size of a picture file; nothing when it cannot be read or is no PNG or JPEG.
inline std::optional<PixelSize> imageFileSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return imageSize(bytes);
}

// The size of a picture the generator has written; std::runtime_error when it cannot be read.
inline PixelSize requireImageFileSize(const std::filesystem::path& file) {
  if (const auto size = imageFileSize(file)) return *size;
  throw std::runtime_error("assetgen: cannot read the image size of " + file.string());
}

}  // namespace assetgen
