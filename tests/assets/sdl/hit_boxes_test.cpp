// What the eye takes for a catch is a catch: every dog frame that can meet a star or an obstacle fills its
// body and feet boxes as drawn, and the star fills its box, within a few units, at both scales. The boxes are
// the catalogues' own; the pictures are fitted to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>

#include "assets/asset_test_support.hpp"
#include "sheet_pixels.hpp"

namespace {

using assettest::FramePicture;
using assettest::kRes;
using assettest::SheetPixels;

// Content units; y down.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// The bounding box of the pixels at least half covered, in content units from the frame's centre.
Box opaqueBox(const FramePicture& p, int scale) {
  int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (p.at(x, y).a < 0.5) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x + 1);
      y1 = std::max(y1, y + 1);
    }
  }
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  return {(x0 - cx) / scale, (y0 - cy) / scale, (x1 - cx) / scale, (y1 - cy) / scale};
}

Box rectBox(const nlohmann::json& r) {
  const double x = r.at("x").get<double>(), y = r.at("y").get<double>();
  return {x, y, x + r.at("width").get<double>(), y + r.at("height").get<double>()};
}

Box unite(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

constexpr double kFew = 4;  // units the drawn edge may lie off the caught one

void expectAgree(const Box& drawn, const Box& caught) {
  EXPECT_NEAR(drawn.left, caught.left, kFew) << "drawn " << drawn << ", caught " << caught;
  EXPECT_NEAR(drawn.top, caught.top, kFew) << "drawn " << drawn << ", caught " << caught;
  EXPECT_NEAR(drawn.right, caught.right, kFew) << "drawn " << drawn << ", caught " << caught;
  EXPECT_NEAR(drawn.bottom, caught.bottom, kFew) << "drawn " << drawn << ", caught " << caught;
}

TEST(HitBoxes, EveryDogFrameThatCanCollideFillsItsBodyAndFeetBoxes) {
  std::ifstream dogsFile(kRes / "dogs.json");
  ASSERT_TRUE(dogsFile);
  for (const auto& dog : nlohmann::json::parse(dogsFile)) {
    const Box caught = unite(rectBox(dog.at("collisionRect")), rectBox(dog.at("boundsRect")));
    // The frames of the sequences a running, rising or sinking dog shows, 1-based in the table's order.
    std::set<int> frames;
    for (const char* sequence : {"running", "jumpingUp", "jumpingDown"}) {
      const auto& s = dog.at("sequences").at(sequence);
      const int first = s.at("startFrame").get<int>();
      for (int i = 0; i < s.at("frameCount").get<int>(); ++i) frames.insert(first + i);
    }
    std::string root = dog.at("animationSpriteSheetRoot").get<std::string>();
    for (const int scale : {1, 2}) {
      const std::string base = root + dog.at("animationSpriteSheet").get<std::string>() + (scale == 2 ? "@2" : "");
      const SheetPixels sheet(kRes, base);
      std::ifstream table(kRes / (base + ".json"));
      const auto names = nlohmann::json::parse(table).at("frames");
      for (const int frame : frames) {
        const std::string name = names.at(static_cast<std::size_t>(frame - 1)).at("name").get<std::string>();
        SCOPED_TRACE(base + " " + name);
        expectAgree(opaqueBox(sheet.frame(name), scale), caught);
      }
    }
  }
}

TEST(HitBoxes, EveryThemesStarFillsItsBox) {
  for (const auto& [id, track] : assettest::themeTracks()) {
    ASSERT_FALSE(track.is_null()) << id;
    const auto& star = track.at("objects").at("star");
    const auto& g = star.at("graphics");
    const auto& physics = star.at("physics");
    for (const int scale : {1, 2}) {
      SCOPED_TRACE(id + " at scale " + std::to_string(scale));
      const SheetPixels sheet(kRes, g.at("spriteSheetFilePath").get<std::string>() +
                                        g.at("spriteSheetFileName").get<std::string>() + (scale == 2 ? "@2" : ""));
      const FramePicture& picture = sheet.frame(g.at("imageBack").get<std::string>());
      // The picture's top-left corner lies offsetX right of the box's left edge and offsetY below its bottom
      // (y down), the box hanging hitHeight from its top.
      const double w = physics.at("hitWidth").get<double>(), h = physics.at("hitHeight").get<double>();
      const double cornerX = g.at("offsetX").get<double>(), cornerY = h + g.at("offsetY").get<double>();
      const Box caught{-cornerX - picture.width() / (2.0 * scale), -cornerY - picture.height() / (2.0 * scale),
                       -cornerX - picture.width() / (2.0 * scale) + w,
                       -cornerY - picture.height() / (2.0 * scale) + h};
      expectAgree(opaqueBox(picture, scale), caught);
    }
  }
}

}  // namespace
