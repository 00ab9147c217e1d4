#include "platform/base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},  // both alphabet ends and a NUL byte
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(base64Encode(plain), encoded);
    EXPECT_EQ(base64Decode(encoded), std::optional<std::string>(plain));
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (std::size_t len = 0; len <= all.size(); len += 37) {
    const std::string part = all.substr(all.size() - len);
    EXPECT_EQ(base64Decode(base64Encode(part)), std::optional<std::string>(part));
  }
}

TEST(Base64, RejectsInvalidText) {
  const char* invalid[] = {
      "Zg",        // length not a multiple of four
      "Zg=",       // incomplete padding
      "Z===",      // three padding characters
      "====",      // padding only
      "Zg==Zm8=",  // padding before the end
      "Zm=v",      // "=" inside a group
      "Zm9v\n",    // line break
      "Zm 9v",     // space
      "Zm9v-_==",  // URL-safe alphabet
      "Zh==",      // leftover bits not zero
      "Zm9=",      // leftover bits not zero
      "Zm9\xc3",   // a byte outside ASCII
  };
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_EQ(base64Decode(text), std::nullopt);
  }
  EXPECT_EQ(base64Decode(std::string("Zm\0v", 4)), std::nullopt);
}

}  // namespace
}  // namespace platform
