// The picture-size reader that the asset tool writes its size tables with and these tests check them with.
#include "assetgen/image_size.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using assetgen::imageSize;
using assetgen::PixelSize;

// The first 29 bytes of a PNG: signature, chunk length, chunk type and the 13 bytes of IHDR, with
// no checksum or picture data after them.
std::string png(int w, int h) {
  std::string b = "\x89PNG\r\n\x1a\n";
  // The explicit length is needed: the literal begins with a zero byte and would otherwise give an
  // empty string.
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (const int v : {w, h}) {
    // Four bytes, highest first: 570 is 0x23A and becomes 00 00 02 3A.
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  }
  return b + std::string("\x08\x06\0\0\0", 5);
}

std::string segment(unsigned char marker, const std::string& payload) {
  // A JPEG segment's length counts its own two bytes but not the marker, so a payload of 14 gives
  // 16, written as 00 10.
  const std::size_t length = payload.size() + 2;
  return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8),
                     static_cast<char>(length & 0xff)} +
         payload;
}

// A JPEG's markers up to its frame header: start of image, a JFIF segment, a Huffman table, then `sof`
// with height and width.
std::string jpeg(unsigned char sof, int w, int h) {
  std::string b = "\xff\xd8";
  b += segment(0xe0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
  // The marker 0xc4 lies among the frame markers but is a table. A reader that took it for a frame
  // would find a size of 0 x 0 here.
  b += segment(0xc4, std::string(20, '\0'));
  // Height comes before width, two bytes each: 1140 x 760 is written as 02 F8 04 74.
  const std::string frame{'\x08',
                          static_cast<char>(h >> 8),
                          static_cast<char>(h & 0xff),
                          static_cast<char>(w >> 8),
                          static_cast<char>(w & 0xff),
                          '\x03',
                          '\0',
                          '\0',
                          '\0'};
  return b + segment(sof, frame) + std::string(16, '\0');
}

// The wide PNG needs more than 16 bits, as 70000 is 0x11170. The PNG cut to 20 bytes still has its
// whole width but none of its height.
TEST(ImageSize, ReadsPngAndEveryKindOfJpegFrame) {
  const struct {
    const char* what;
    std::string bytes;
    std::optional<PixelSize> size;
  } cases[] = {
      {"PNG", png(570, 380), PixelSize{570, 380}},
      {"wide PNG", png(70000, 1), PixelSize{70000, 1}},
      {"baseline JPEG", jpeg(0xc0, 1140, 760), PixelSize{1140, 760}},
      {"progressive JPEG", jpeg(0xc2, 640, 480), PixelSize{640, 480}},
      {"arithmetic JPEG", jpeg(0xc9, 33, 44), PixelSize{33, 44}},
      {"PNG cut in its header", png(10, 10).substr(0, 20), std::nullopt},
      {"PNG whose first chunk is not IHDR",
       [] {
         std::string b = png(10, 10);
         // The chunk type starts at 12, after 8 bytes of signature and 4 of length.
         b.replace(12, 4, "IDAT");
         return b;
       }(),
       std::nullopt},
      {"JPEG without a frame", std::string("\xff\xd8") + segment(0xe0, std::string(14, '\0')), std::nullopt},
      {"JPEG whose segments stop being markers",
       std::string("\xff\xd8\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12), std::nullopt},
      {"text", "not a picture at all, just words", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto size = imageSize(c.bytes);
    // Has to stop the test on a mismatch, since c.size is dereferenced below whenever size holds a
    // value.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
    if (size) {
      EXPECT_EQ(*size, *c.size) << c.what;
    }
  }
}

// The two file readers differ on failure: one returns an empty result, the other throws.
TEST(ImageSize, AMissingFileHasNoSize) {
  EXPECT_FALSE(assetgen::imageFileSize("no/such/picture.png"));
  EXPECT_THROW(assetgen::requireImageFileSize("no/such/picture.png"), std::runtime_error);
}

}  // namespace
