// Track objects made from the shipped configuration: boxes by form and type, pictures and picture boxes, the
// sprite loader's cache, and the distance sign's label placement.
#include <gtest/gtest.h>

#include <map>

#include "RecordingRunServices.hpp"
#include "game/DistanceMark.hpp"
#include "game/ThemeAttributes.hpp"
#include "game/TrackObject.hpp"
#include "game/TrackSpriteLoader.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"

namespace game::testing {
namespace {

TEST(TrackObjects, BoxesPicturesAndTheSharedSheets) {
  testsupport::DriverOptions options;
  options.pixelWidth = 480;  // content scale 1: the normal sheets
  options.pixelHeight = 320;
  testsupport::HeadlessDriver driver(options);
  const TrackConfig config = TrackConfig::fromJson(driver.platform().data().require("tracks.medieval"));
  TrackSpriteLoader loader;
  // Many objects share a sheet, so a count of two shows that loading goes by sheet and not by
  // object.
  loader.preloadGraphics(config.objects);
  EXPECT_EQ(loader.loadedSheets(), 2u) << "ss_tiles and ss_objects, once each";

  const TrackObject tile(*config.findObject("platform1"), loader, config);
  EXPECT_EQ(tile.graphicsBack->numChildren(), 2) << "tile, then end piece";
  EXPECT_EQ(tile.graphicsFront->numChildren(), 1);
  // The box's x and y are half its size: 176 / 2 = 88 and 234 / 2 = 117.
  EXPECT_EQ(tile.pictureBox(), (Rectangle{88, 117, 176, 234}));
  // A platform's box spans y -300 to 0, so its surface lies at the placement height and the body
  // below it, unlike the barrier further down, whose box starts at 0.
  EXPECT_EQ(tile.collisionRect, (Rectangle{0, -300, 55, 300}));
  EXPECT_EQ(tile.offsetX, -52);

  const TrackObject three(*config.findObject("platform3"), loader, config);
  EXPECT_EQ(three.graphicsBack->numChildren(), 4) << "three tiles and one end piece";
  EXPECT_EQ(three.graphicsFront->numChildren(), 3);
  // Tiles are set 55 apart but their pictures are 176 wide and overlap, so two more tiles add only
  // 2 × 55 = 110, which is also the distance between the first and third tile.
  EXPECT_EQ(three.pictureBox().width, 176 + 110);
  EXPECT_EQ(three.collisionRect, (Rectangle{0, -300, 165, 300}));
  EXPECT_NEAR(three.graphicsBack->child(2)->x() - three.graphicsBack->child(0)->x(), 110, 1e-9);

  const TrackObject barrier(*config.findObject("barrier2"), loader, config);
  EXPECT_EQ(barrier.collisionRect.y, 0) << "a barrier rises from its placement";
  EXPECT_GT(barrier.collisionRect.height, 0);

  loader.disposeGraphics(config.objects);
  EXPECT_EQ(loader.loadedSheets(), 0u);

  // With graphics off the groups still exist but stay empty, and the picture box falls back to a
  // fixed size. The collision box is no part of this check.
  TrackSpriteLoader none(false);
  const TrackObject bare(*config.findObject("platform1"), none, config);
  EXPECT_EQ(bare.graphicsBack->numChildren(), 0) << "graphics off: no sprites";
  EXPECT_EQ(bare.pictureBox(), (Rectangle{0, 0, 600, 300}));
  const TrackSprite nothing = none.getSprite(std::nullopt, "graphics/trackThemes/medieval/", "ss_tiles", "png");
  EXPECT_FALSE(nothing.sprite);
  EXPECT_EQ(nothing.size, (platform::Size{0, 0}));
}

// Counts the pictures asked for, frame by frame, and forgets one left unasked for a frame, as a window's
// renderer drops an unused texture (only sooner).
class PictureRequests final : public platform::RenderBackend {
 public:
  // Both maps belong to the test body, since the driver owns the renderer and the counts must be
  // readable from outside it.
  std::map<std::string, int>& asked;  // by path
  std::map<std::string, int>& decoded;
  PictureRequests(std::map<std::string, int>& asked, std::map<std::string, int>& decoded)
      : asked(asked), decoded(decoded) {}

  // Residency is tested before the path is marked; the other way round no decode would ever be
  // counted. Every path gets the same 64 × 64 texture, without reading a file.
  std::optional<platform::TextureInfo> imageTexture(const std::string& path, bool) override {
    if (!resident_.contains(path)) ++decoded[path];
    resident_[path] = true;
    ++asked[path];
    return platform::TextureInfo{1, 64, 64};
  }
  std::optional<platform::TextureInfo> textTexture(const platform::TextStyle&, const std::string&) override {
    return std::nullopt;
  }
  // Erasing must come before the marks are cleared, or every picture would go at each call. One
  // asked for in frame 1 survives that collection with its mark cleared; if frame 2 does not ask
  // again, the next collection drops it, and a later request counts as a second decode.
  void collectUnusedTextures() override {
    std::erase_if(resident_, [](const auto& entry) { return !entry.second; });
    for (auto& [path, used] : resident_) used = false;
  }
  [[nodiscard]] std::int64_t textureMemoryBytes() const override { return 0; }
  void beginFrame(platform::Color) override {}
  void setClip(const std::optional<platform::Bounds>&) override {}
  void drawTriangles(platform::TextureId, const platform::Vertex*, int, const int*, int) override {}
  void endFrame() override {}

 private:
  std::map<std::string, bool> resident_;  // path → asked for since the last collection
};

TEST(TrackObjects, PreloadedSheetsAreDecodedBeforeTheRunAndKeptUntilDisposed) {
  // Declared before the driver and so destroyed after it, because the renderer it owns keeps
  // references to them.
  std::map<std::string, int> asked, decoded;
  testsupport::DriverOptions options;
  options.makeRenderer = [&] { return std::make_unique<PictureRequests>(asked, decoded); };
  testsupport::HeadlessDriver driver(options);
  const TrackConfig config = TrackConfig::fromJson(driver.platform().data().require("tracks.medieval"));
  const std::string objects = "graphics/trackThemes/medieval/ss_objects@2.png";
  const std::string tiles = "graphics/trackThemes/medieval/ss_tiles@2.png";
  TrackSpriteLoader loader;
  loader.preloadGraphics(config.objects);
  EXPECT_EQ(decoded[objects], 1) << "decoded while loading, before any frame";
  EXPECT_EQ(decoded[tiles], 1);

  // Only the requests are cleared. The decode counts run on, so a value still at 1 after 600
  // frames rules out a second decode.
  asked.clear();
  driver.runFrames(600);  // ten seconds in which no object of the sheet is shown
  EXPECT_EQ(decoded[objects], 1) << "kept: not decoded again when the first obstacle comes";
  EXPECT_GE(asked[objects], 600) << "asked for every frame";

  loader.disposeGraphics(config.objects);
  // Cleared after the disposal, so a path found now can only come from the two frames that follow.
  // count() looks without adding the key, which asked[objects] would do.
  asked.clear();
  driver.runFrames(2);
  EXPECT_EQ(asked.count(objects), 0u) << "no longer kept once the run's sheets are freed";

  TrackSpriteLoader bare(false);
  bare.preloadGraphics(config.objects);
  driver.runFrames(1);
  EXPECT_EQ(asked.count(objects), 0u) << "graphics off: nothing to keep";
  EXPECT_EQ(decoded[objects], 1);
}

TEST(TrackObjects, DoubleResolutionGivesTheSameOffsetsAndSizes) {
  testsupport::HeadlessDriver driver;  // 960 × 640: "@2"
  const TrackConfig config = TrackConfig::fromJson(driver.platform().data().require("tracks.medieval"));
  TrackSpriteLoader loader;
  // Nothing was preloaded here, so building the object has to fetch its sheet by itself; otherwise
  // the box would not have the picture's size.
  const TrackObject tile(*config.findObject("platform1"), loader, config);
  EXPECT_EQ(tile.pictureBox(), (Rectangle{88, 117, 176, 234}));
}

TEST(DistanceSign, LabelPlacedByThePlatformsOffsetAndSwitchedWhenPassed) {
  for (const char* platformName : {"Android", "iPhone OS"}) {
    testsupport::DriverOptions options;
    options.platformName = platformName;
    testsupport::HeadlessDriver driver(options);
    RecordingRunServices services(driver.platform().files());
    ThemeAttributes medieval;
    for (const auto& t : readThemes(driver.platform().data().require("themes"))) {
      if (t.id == "medieval") medieval = t;
    }
    DistanceMark mark("50", medieval, services);
    // The first child is the sign as it looks before it is passed, with the label as its second
    // child. The same reference is read again after setActive(true), which must hide this group.
    const auto& normal = *mark.group()->child(0)->asGroup();
    const auto* label = dynamic_cast<const platform::Text*>(normal.child(1).get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "50");
    EXPECT_EQ(label->x(), 63);
    // y grows downwards, so the label stands 18 units higher on iPhone OS than on Android.
    EXPECT_EQ(label->y(), std::string(platformName) == "Android" ? -63 : -81);
    EXPECT_FALSE(mark.active());
    mark.setActive(true);
    EXPECT_TRUE(mark.active());
    EXPECT_FALSE(normal.isVisible());
    EXPECT_GT(mark.boundsRect.width, 0);
  }
}

}  // namespace
}  // namespace game::testing
