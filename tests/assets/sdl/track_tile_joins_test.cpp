// Platform pieces laid side by side as the track lays them (one piece with its end piece, the next drawn over
// it from the first one's right edge): across every join the body's pattern goes on, without an outline, a
// band or a see-through seam, on every theme and at both scales.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/asset_test_support.hpp"
#include "sheet_pixels.hpp"

namespace {

using assettest::FramePicture;
using assettest::kRes;
using assettest::SheetPixels;

struct ColumnMatch {
  double colourDiff = 0;     // mean per-channel difference where both are opaque
  double alphaMismatch = 0;  // share of rows whose coverage differs by more than a quarter
};

// A column against another one half a platform unit away, where the body's pattern repeats.
ColumnMatch compare(const FramePicture& p, int column, int reference, int fromY) {
  ColumnMatch m;
  int opaque = 0, rows = 0;
  for (int y = fromY; y < p.height(); ++y, ++rows) {
    const auto a = p.at(column, y), b = p.at(reference, y);
    if (std::fabs(a.a - b.a) > 0.25) m.alphaMismatch += 1;
    if (a.a > 0.99 && b.a > 0.99) {
      m.colourDiff += (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3;
      ++opaque;
    }
  }
  if (opaque > 0) m.colourDiff /= opaque;
  if (rows > 0) m.alphaMismatch /= rows;
  return m;
}

TEST(TrackTileJoins, PiecesLaidSideBySideContinueTheBodyAcrossTheJoin) {
  for (const auto& [id, track] : assettest::themeTracks()) {
    ASSERT_FALSE(track.is_null()) << id;
    const auto& objects = track.at("objects");
    for (const int scale : {1, 2}) {
      const SheetPixels sheet(kRes, "graphics/trackThemes/" + id + "/ss_tiles" + (scale == 2 ? "@2" : ""));
      for (const char* platform : {"platform1", "platform2", "platform6", "platform10"}) {
        SCOPED_TRACE(id + " " + platform + " at scale " + std::to_string(scale));
        const auto& def = objects.at(platform);
        const auto& g = def.at("graphics");
        const int left = -g.at("offsetX").get<int>() * scale;
        const int surface = (-g.at("offsetY").get<int>() - 300) * scale;
        const int width = def.at("physics").at("hitWidth").get<int>() * scale;
        const FramePicture& back = sheet.frame(g.at("imageBack").get<std::string>());
        const FramePicture& end = sheet.frame(g.at("imageBack2").get<std::string>());
        FramePicture strip(back.width() + width, back.height());
        assettest::drawOver(strip, back, 0, 0);
        assettest::drawOver(strip, end, 0, 0);
        assettest::drawOver(strip, back, width, 0);
        const int join = left + width;
        const int halfUnit = static_cast<int>(std::lround(27.5 * scale));
        // Below the surface's own trim (turf, beams), down to the picture's foot.
        const int fromY = surface + 14 * scale;
        for (const auto& [column, reference] :
             {std::pair{join - 1, join - 1 - halfUnit}, {join, join + halfUnit}}) {
          const ColumnMatch m = compare(strip, column, reference, fromY);
          EXPECT_LT(m.colourDiff, 0.08) << "column " << column << " of the join at " << join;
          EXPECT_LT(m.alphaMismatch, 0.05) << "column " << column << " of the join at " << join;
        }
        // Drawn between pixels, a piece is sampled half a pixel past its edge: the sheet repeats the edge there,
        // so the join shows no see-through line.
        const assettest::PixelRect at = sheet.place(g.at("imageBack").get<std::string>());
        int bare = 0;
        for (int y = at.y; y < at.y + at.height; ++y) {
          if (!(sheet.sheetAt(at.x - 1, y) == sheet.sheetAt(at.x, y))) ++bare;
          const int right = at.x + at.width - 1;
          if (!(sheet.sheetAt(right + 1, y) == sheet.sheetAt(right, y))) ++bare;
        }
        EXPECT_EQ(bare, 0) << "edge pixels not repeated beside the picture in the sheet";
      }
    }
  }
}

}  // namespace
