// The window backend drawing real scenes: software renderer under SDL's offscreen driver, screenshots saved
// as PNG and read back at known points.
#include <SDL.h>
#include <gtest/gtest.h>
#ifdef __linux__
#include <sched.h>
#include <sys/types.h>
#endif

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/scene_renderer.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sprite.hpp"
#include "platform/viewport.hpp"
#include "sdl_test_support.hpp"

namespace platform {
namespace {

using sdltest::near;
using sdltest::Picture;
using sdltest::Rgb;

constexpr Color kClear{0.2f, 0.2f, 0.2f, 1};
const Rgb kClearRgb{51, 51, 51};
const Rgb kBlack{0, 0, 0};

std::shared_ptr<Rect> rect(Group& parent, double left, double top, double w, double h, Color fill) {
  auto r = Rect::create(left, top, w, h);
  r->setFillColor(fill);
  parent.insert(r);
  return r;
}

class SdlRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }

  std::filesystem::path res() const { return dir_.path() / "res"; }

  void open(int w, int h) {
    backend_.reset();
    window_ = openSdlWindow(WindowOptions{.width = w, .height = h, .softwareRenderer = true, .hidden = true});
    backend_ = window_->createRenderBackend(res(), DisplayConfig{});
  }

  // Draws the stage and reads the frame back through a PNG screenshot.
  Picture shoot(Stage& stage) {
    renderer_.render(stage, *backend_, kClear);
    const auto file = dir_.path() / "shot.png";
    EXPECT_TRUE(window_->saveScreenshot(file));
    window_->present();
    return Picture::load(file);
  }

  sdltest::TempDir dir_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<RenderBackend> backend_;
  SceneRenderer renderer_;
};

// A headless platform whose Text objects are measured by `measurer`.
std::unique_ptr<Platform> platformMeasuringWith(std::unique_ptr<TextMeasurer> measurer,
                                                const std::filesystem::path& dir) {
  Backends backends;
  auto clock = std::make_unique<VirtualClock>(60.0);
  backends.audioDevice = std::make_unique<RecordingAudioDevice>(*clock);
  backends.clock = std::move(clock);
  backends.shell = std::make_unique<RecordingShell>();
  backends.textMeasurer = std::move(measurer);
  PlatformOptions options;
  options.resourceDir = options.documentsDir = dir;
  return std::make_unique<Platform>(std::move(options), std::move(backends));
}

TEST_F(SdlRenderTest, DrawsShapesImagesSpritesMasksAlphaAndRotationAtScaleTwo) {
  // Quadrants: yellow | cyan over magenta | white.
  sdltest::writePng(res() / "graphics/quads.png", 20, 10,
                    {{0, 0, 10, 5, {255, 255, 0}},
                     {10, 0, 10, 5, {0, 255, 255}},
                     {0, 5, 10, 5, {255, 0, 255}},
                     {10, 5, 10, 5, {255, 255, 255}}});
  sdltest::writePng(res() / "graphics/sheet.png", 40, 20,
                    {{0, 0, 20, 20, {255, 128, 0}}, {20, 0, 20, 20, {128, 0, 255}}});
  open(960, 640);
  auto stage = Stage::create();

  rect(*stage, 10, 10, 40, 40, {1, 0, 0, 1});
  rect(*stage, 60, 10, 40, 40, {1, 0, 0, 1});
  rect(*stage, 60, 10, 40, 40, {0, 0, 1, 0.5f});

  auto masked = Group::create();
  masked->setX(150);
  masked->setY(30);
  masked->setMask(Size{20, 20});
  rect(*masked, -20, -20, 40, 40, {0, 1, 0, 1});
  stage->insert(masked);

  // Its clip rounds to no pixel at all.
  auto hidden = Group::create();
  hidden->setX(420);
  hidden->setY(30);
  hidden->setMask(Size{0.2, 0.2});
  rect(*hidden, -20, -20, 40, 40, {0, 1, 0, 1});
  stage->insert(hidden);

  auto square = rect(*stage, 210, 10, 40, 40, {1, 1, 1, 1});
  square->setRotation(45);

  auto image = Image::create("graphics/quads.png", 40, 20);
  image->setX(300);
  image->setY(30);
  stage->insert(image);

  SpriteSheetData frames;
  for (int i = 0; i < 2; ++i) {
    const double x = 20.0 * i;
    frames.frames.push_back(SpriteFrame{"f" + std::to_string(i + 1), {0, 0, 20, 20}, {x, 0, 20, 20}, {20, 20}});
  }
  auto set = SpriteSet::create(SpriteSheet::create("graphics/sheet.png", frames), 1, 2);
  auto first = Sprite::create(set);
  first->setX(100);
  first->setY(120);
  stage->insert(first);
  auto second = Sprite::create(set);
  second->setCurrentFrame(2);
  second->setX(140);
  second->setY(120);
  stage->insert(second);

  const Picture shot = shoot(*stage);
  ASSERT_TRUE(shot.valid());
  ASSERT_EQ(shot.width(), 960);
  ASSERT_EQ(shot.height(), 640);

  struct Probe {
    const char* what;
    double x, y;  // content coordinates; pixels are twice these
    Rgb expected;
  };
  const Probe probes[] = {
      {"opaque rect", 30, 30, {255, 0, 0}},
      {"half-transparent blue over red", 80, 30, {127, 0, 128}},
      {"inside the mask", 150, 30, {0, 255, 0}},
      {"masked out", 165, 30, kClearRgb},
      {"a mask narrower than a pixel shows nothing", 430, 30, kClearRgb},
      {"rotated square's centre", 230, 30, {255, 255, 255}},
      {"rotated square's tip beyond the unrotated edge", 255, 30, {255, 255, 255}},
      {"unrotated corner left empty by the rotation", 247, 47, kClearRgb},
      {"image top left", 290, 25, {255, 255, 0}},
      {"image top right", 310, 25, {0, 255, 255}},
      {"image bottom left", 290, 35, {255, 0, 255}},
      {"image bottom right", 310, 35, {255, 255, 255}},
      {"sprite on frame 1", 100, 120, {255, 128, 0}},
      {"sprite on frame 2", 140, 120, {128, 0, 255}},
      {"empty content area", 400, 200, kClearRgb},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(shot.at(static_cast<int>(p.x * 2), static_cast<int>(p.y * 2)), p.expected)) << p.what;
  }
}

TEST_F(SdlRenderTest, RoundedRectsNestedMasksAndFadesUnderALetterbox) {
  // 1200 × 640: scale 2 with bars of 120 px, so content x maps to pixel 2x + 120.
  open(1200, 640);
  auto stage = Stage::create();

  auto card = RoundedRect::create(20, 20, 100, 60, 20);
  card->setFillColor({0, 0, 1, 1});
  card->setStrokeColor({1, 1, 0, 1});
  card->setStrokeWidth(4);
  stage->insert(card);

  // An outer mask of 60 × 60 at (200, 50) and an inner one of 60 × 20 at (220, 50): only their intersection,
  // x 200..230 and y 40..60, shows the green below.
  auto outer = Group::create();
  outer->setX(200);
  outer->setY(50);
  outer->setMask(Size{60, 60});
  stage->insert(outer);
  auto inner = Group::create();
  inner->setX(20);
  inner->setMask(Size{60, 20});
  outer->insert(inner);
  rect(*inner, -60, -40, 120, 80, {0, 1, 0, 1});

  // Faded to a quarter through two levels of alpha.
  auto fading = Group::create();
  fading->setAlpha(0.5);
  stage->insert(fading);
  rect(*fading, 300, 20, 40, 40, {1, 1, 1, 1})->setAlpha(0.5);

  // Drawn in the bar to the left of the content area: the screen is wider than the content.
  rect(*stage, -50, 100, 20, 20, {1, 0, 0, 1});

  const Picture shot = shoot(*stage);
  ASSERT_TRUE(shot.valid());
  ASSERT_EQ(shot.width(), 1200);
  const auto at = [&](double x, double y) {
    return shot.at(static_cast<int>(std::lround(2 * x + 120)), static_cast<int>(std::lround(2 * y)));
  };
  struct Probe {
    const char* what;
    double x, y;  // content coordinates
    Rgb expected;
  };
  const Probe probes[] = {
      {"rounded fill", 70, 50, {0, 0, 255}},
      {"straight edge of the stroke", 70, 21.5, {255, 255, 0}},
      {"outside the rounded corner", 21.5, 21.5, kClearRgb},
      {"inside the corner arc, on the stroke", 27, 27, {255, 255, 0}},
      {"both masks", 215, 50, {0, 255, 0}},
      {"outer mask only", 215, 70, kClearRgb},
      {"inner mask only", 240, 50, kClearRgb},
      {"in the left bar", -40, 110, {255, 0, 0}},
  };
  for (const Probe& p : probes) EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << p.what;
  // A quarter of white over the clear colour: 51 + (255 - 51) / 4.
  EXPECT_TRUE(near(at(320, 40), {102, 102, 102}, 4)) << "faded";
}

TEST_F(SdlRenderTest, TextIsDrawnAtDeviceResolutionWithinItsMeasuredBox) {
  const auto font = sdltest::fixtureFont();
  if (!font) SDLTEST_SKIP_OUTSIDE_CI("no TrueType font to build the fixture from");
  std::filesystem::create_directories(res() / "fonts");
  std::filesystem::copy_file(*font, res() / "fonts/system.ttf");
  open(960, 640);
  // The window's measurer shares the backend's fonts and measures at the viewport's scale (2 at 960 × 640).
  auto viewport = std::make_shared<Viewport>(DisplayConfig{}, 960, 640);
  const auto platform = platformMeasuringWith(window_->createTextMeasurer(res(), viewport), dir_.path());

  auto stage = Stage::create();
  auto text = Text::create("HHHH", 20, 100, "", 20);
  text->setTextColor({0, 1, 0, 1});
  stage->insert(text);

  // Rendered at 40 px for a 20-unit font: the texture is the measured box at scale 2.
  const auto texture = backend_->textTexture(text->style(), "HHHH");
  ASSERT_TRUE(texture);
  EXPECT_NEAR(texture->pixelWidth, text->width() * 2, 1);
  EXPECT_NEAR(texture->pixelHeight, text->height() * 2, 1);

  const Picture shot = shoot(*stage);
  ASSERT_TRUE(shot.valid());
  int green = 0, stray = 0;
  const int x0 = 40, y0 = 200, x1 = x0 + static_cast<int>(text->width() * 2),
            y1 = y0 + static_cast<int>(text->height() * 2);
  for (int y = y0 - 10; y < y1 + 10; ++y) {
    for (int x = x0 - 10; x < x1 + 10; ++x) {
      const Rgb c = shot.at(x, y);
      if (c == kClearRgb) continue;
      const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
      if (!inside) ++stray;
      if (inside && c.g > 200 && c.r < 60 && c.b < 60) ++green;
    }
  }
  EXPECT_GT(green, 200) << "the glyphs' strokes are solid green";
  EXPECT_EQ(stray, 0) << "nothing is drawn outside the measured box";
}

TEST_F(SdlRenderTest, LetterboxBarsAreBlackAndTheSafeZoneDrawsIntoThem) {
  struct Probe {
    int x, y;
    Rgb expected;
    const char* what;
  };
  struct Case {
    int w, h;
    std::vector<Probe> probes;
  };
  const Rgb red{255, 0, 0};
  // Both at scale 2 (the content area is 960 × 640 px): bars of 120 px left and right, or of 80 px above and
  // below. A red band fills the safe zone's left and top borders.
  const Case cases[] = {
      {1200,
       640,
       {{10, 320, kBlack, "left bar beyond the safe zone"},
        {1190, 320, kBlack, "right bar"},
        {100, 320, red, "the safe zone's border reaches into the bar"},
        {121, 320, kClearRgb, "the content area starts at 120 px"},
        {1078, 320, kClearRgb, "and ends at 1080 px"}}},
      {960,
       800,
       {{480, 5, kBlack, "top bar beyond the safe zone"},
        {480, 795, kBlack, "bottom bar"},
        {480, 60, red, "the safe zone's border reaches into the bar"},
        {480, 81, kClearRgb, "the content area starts at 80 px"},
        {480, 718, kClearRgb, "and ends at 720 px"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    open(c.w, c.h);
    auto stage = Stage::create();
    rect(*stage, -45, 0, 45, 320, {1, 0, 0, 1});
    rect(*stage, 0, -30, 480, 30, {1, 0, 0, 1});
    const Picture shot = shoot(*stage);
    ASSERT_TRUE(shot.valid());
    ASSERT_EQ(shot.width(), c.w);
    for (const Probe& p : c.probes) EXPECT_TRUE(near(shot.at(p.x, p.y), p.expected)) << p.what;
  }
}

// With the shown area limited to the safe zone, nothing is drawn beyond it, even by a clip or a picture that
// reaches there: at 1500 × 640 (scale 2) the safe zone spans 180 to 1320 px.
TEST_F(SdlRenderTest, NothingIsDrawnBeyondTheShownArea) {
  open(1500, 640);
  auto viewport = std::make_shared<Viewport>(DisplayConfig{}, 1500, 640);
  viewport->limitShownArea({-45, -30, 525, 350});
  backend_ = window_->createRenderBackend(res(), viewport);
  auto stage = Stage::create();
  rect(*stage, -200, 0, 880, 320, {1, 0, 0, 1});
  const Rgb red{255, 0, 0};
  const struct {
    int x;
    Rgb expected;
  } probes[] = {{10, kBlack}, {170, kBlack}, {190, red}, {750, red}, {1310, red}, {1330, kBlack}, {1490, kBlack}};
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "under a clip wider than the window" : "unclipped");
    if (clipped) {
      auto mask = Group::create();
      stage->insert(mask);
      mask->setMask(Size{1100, 500});
      mask->setMaskX(240);
      mask->setMaskY(160);
      rect(*mask, -200, 0, 880, 320, {1, 0, 0, 1});
    }
    const Picture shot = shoot(*stage);
    ASSERT_TRUE(shot.valid());
    for (const auto& p : probes) EXPECT_TRUE(near(shot.at(p.x, 320), p.expected)) << p.x << " px";
  }
}

TEST_F(SdlRenderTest, DoubleResolutionTwinIsPickedFromScaleTwoWhenAllowed) {
  sdltest::writePng(res() / "graphics/pick.png", 10, 10, {{0, 0, 10, 10, {255, 0, 255}}});
  sdltest::writePng(res() / "graphics/pick@2.png", 20, 20, {{0, 0, 20, 20, {255, 128, 0}}});
  sdltest::writePng(res() / "graphics/single.png", 10, 10, {{0, 0, 10, 10, {0, 0, 255}}});
  struct Case {
    int w, h;
    const char* path;
    bool allowTwin;
    int expectedPixels;
    Rgb drawn;
  };
  const Case cases[] = {
      {960, 640, "graphics/pick.png", true, 20, {255, 128, 0}},
      {480, 320, "graphics/pick.png", true, 10, {255, 0, 255}},
      {720, 480, "graphics/pick.png", true, 10, {255, 0, 255}},  // scale 1.5
      {960, 640, "graphics/pick.png", false, 10, {255, 0, 255}},
      {960, 640, "graphics/single.png", true, 10, {0, 0, 255}},  // no twin on disk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.path);
    open(c.w, c.h);
    const auto texture = backend_->imageTexture(c.path, c.allowTwin);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth, c.expectedPixels);
    if (!c.allowTwin) continue;
    auto stage = Stage::create();
    auto image = Image::create(c.path, 40, 40);
    image->setX(100);
    image->setY(100);
    stage->insert(image);
    const Picture shot = shoot(*stage);
    ASSERT_TRUE(shot.valid());
    const double scale = c.w / 480.0;
    EXPECT_TRUE(near(shot.at(static_cast<int>(100 * scale), static_cast<int>(100 * scale)), c.drawn));
  }
}

TEST_F(SdlRenderTest, TexturesAreCachedCountedAndDroppedAfterAFewSecondsUnused) {
  sdltest::writePng(res() / "a.png", 8, 4, {});
  sdltest::writePng(res() / "b.png", 2, 2, {});
  open(480, 320);
  RenderBackend& b = *backend_;

  const auto a = b.imageTexture("a.png", true);
  const auto bTex = b.imageTexture("b.png", true);
  ASSERT_TRUE(a && bTex);
  EXPECT_NE(a->id, bTex->id);
  EXPECT_EQ(b.imageTexture("a.png", true)->id, a->id);
  EXPECT_EQ(b.textureMemoryBytes(), (8 * 4 + 2 * 2) * 4);
  EXPECT_FALSE(b.imageTexture("missing.png", true));

  // "a" keeps being drawn, "b" is never used again.
  const Vertex quad[3] = {{0, 0, 0, 0, {}}, {10, 0, 1, 0, {}}, {0, 10, 0, 1, {}}};
  for (int frame = 0; frame < 200; ++frame) {
    b.beginFrame(kClear);
    b.drawTriangles(a->id, quad, 3, nullptr, 0);
    b.endFrame();
    b.collectUnusedTextures();
  }
  EXPECT_EQ(b.textureMemoryBytes(), 8 * 4 * 4);
  EXPECT_EQ(b.imageTexture("a.png", true)->id, a->id);
  const auto reloaded = b.imageTexture("b.png", true);
  ASSERT_TRUE(reloaded);
  EXPECT_NE(reloaded->id, bTex->id) << "an evicted texture is loaded afresh under a new id";
}

// Over the budget (16 MB), textures left unused for a few frames go at once, the longest unused first, only as
// many as make the rest fit; the ones in use stay however much they weigh.
TEST_F(SdlRenderTest, OverTheBudgetTheLongestUnusedTexturesGoFirst) {
  constexpr std::int64_t kFourMegabytes = std::int64_t{1024} * 1024 * 4;
  constexpr int kCount = 6;
  for (int i = 0; i < kCount; ++i) sdltest::writePng(res() / ("big" + std::to_string(i) + ".png"), 1024, 1024, {});
  open(480, 320);
  RenderBackend& b = *backend_;
  std::vector<TextureInfo> tex;
  for (int i = 0; i < kCount; ++i) {
    const auto t = b.imageTexture("big" + std::to_string(i) + ".png", false);
    ASSERT_TRUE(t);
    tex.push_back(*t);
  }
  ASSERT_EQ(b.textureMemoryBytes(), kCount * kFourMegabytes);

  // All six drawn for a while: in use, none goes. Then 1, 2 and 3 drop out of use one frame after another.
  const Vertex quad[3] = {{0, 0, 0, 0, {}}, {10, 0, 1, 0, {}}, {0, 10, 0, 1, {}}};
  for (int frame = 0; frame < 60; ++frame) {
    b.beginFrame(kClear);
    for (int i = 0; i < kCount; ++i) {
      const int lastFrameDrawn = i >= 1 && i <= 3 ? 19 + i : 1000;
      if (frame <= lastFrameDrawn) b.drawTriangles(tex[i].id, quad, 3, nullptr, 0);
    }
    b.endFrame();
    b.collectUnusedTextures();
    if (frame == 19) {
      ASSERT_EQ(b.textureMemoryBytes(), kCount * kFourMegabytes) << "textures in use stay above the budget";
    }
  }
  EXPECT_EQ(b.textureMemoryBytes(), 4 * kFourMegabytes);
  // The kept ones asked for first: making the dropped ones anew would make room again.
  for (const int i : {0, 3, 4, 5, 1, 2}) {
    SCOPED_TRACE(i);
    const bool dropped = i == 1 || i == 2;
    EXPECT_EQ(b.imageTexture("big" + std::to_string(i) + ".png", false)->id == tex[i].id, !dropped);
  }
}

// Over the budget, the pictures of a screen just left make way as the next screen's are made, not a sixth of a
// second later; what was drawn in the frame before stays. Asked for again, a dropped picture is made afresh
// and draws as before.
TEST_F(SdlRenderTest, AScreenLeftMakesRoomAtOnceForTheNextOnesPictures) {
  constexpr std::int64_t kFourMegabytes = std::int64_t{1024} * 1024 * 4;
  const Rgb colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (int i = 0; i < 3; ++i) {
    sdltest::writePng(res() / ("left" + std::to_string(i) + ".png"), 1024, 1024, {{0, 0, 1024, 1024, colors[i]}});
    sdltest::writePng(res() / ("next" + std::to_string(i) + ".png"), 1024, 1024, {});
  }
  sdltest::writePng(res() / "bar.png", 1024, 1024, {{0, 0, 1024, 1024, {255, 255, 0}}});
  open(480, 320);
  const auto screen = [](const std::string& name) {
    auto stage = Stage::create();
    for (int i = 0; i < 3; ++i) {
      auto image = Image::create(name + std::to_string(i) + ".png", 40, 40);  // centred on its position
      image->setX(40 + 60 * i);
      image->setY(40);
      stage->insert(image);
    }
    auto bar = Image::create("bar.png", 40, 40);  // on every screen
    bar->setX(40);
    bar->setY(200);
    stage->insert(bar);
    return stage;
  };
  auto left = screen("left");
  for (int frame = 0; frame < 20; ++frame) renderer_.render(*left, *backend_, kClear);
  const Picture before = shoot(*left);
  const TextureId bar = backend_->imageTexture("bar.png", true)->id;
  ASSERT_EQ(backend_->textureMemoryBytes(), 4 * kFourMegabytes);

  // A frame of the bar alone, then the next screen.
  auto between = Stage::create();
  auto onlyBar = Image::create("bar.png", 40, 40);
  onlyBar->setX(40);
  onlyBar->setY(200);
  between->insert(onlyBar);
  renderer_.render(*between, *backend_, kClear);
  renderer_.render(*screen("next"), *backend_, kClear);
  EXPECT_EQ(backend_->textureMemoryBytes(), 4 * kFourMegabytes) << "the screen left is gone as the next is made";
  EXPECT_EQ(backend_->imageTexture("bar.png", true)->id, bar) << "drawn the frame before, it stays";

  const Picture after = shoot(*left);
  ASSERT_TRUE(before.valid() && after.valid());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(near(after.at(40 + 60 * i, 40), colors[i]));
    EXPECT_EQ(after.at(40 + 60 * i, 40), before.at(40 + 60 * i, 40));
  }
}

// A picture in a format the renderer does not take (an RGB PNG, as the backgrounds are) is converted a band of
// rows at a time: every band lands where it belongs.
TEST_F(SdlRenderTest, APictureConvertedInBandsDrawsEveryRowInPlace) {
  constexpr int kW = 200, kH = 1000;  // some two hundred rows a band
  const Rgb stripes[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};
  {
    sdltest::SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(rgb);
    for (int i = 0; i < 5; ++i) {
      const SDL_Rect r{0, i * kH / 5, kW, kH / 5};
      SDL_FillRect(rgb.get(), &r, SDL_MapRGB(rgb->format, stripes[i].r, stripes[i].g, stripes[i].b));
    }
    std::filesystem::create_directories(res());
    ASSERT_EQ(IMG_SavePNG(rgb.get(), (res() / "stripes.png").string().c_str()), 0);
    sdltest::SurfacePtr back(IMG_Load((res() / "stripes.png").string().c_str()));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->format->format, SDL_PIXELFORMAT_RGB24) << "the fixture is a picture without alpha";
  }
  open(480, 320);
  auto stage = Stage::create();
  auto image = Image::create("stripes.png", 60, 300);  // a fifth of the size, over 10..70 × 10..310
  image->setX(40);
  image->setY(160);
  stage->insert(image);
  const Picture shot = shoot(*stage);
  ASSERT_TRUE(shot.valid());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(near(shot.at(40, 10 + 60 * i + 30), stripes[i]));
  }
}

TEST_F(SdlRenderTest, TextTexturesAreCachedByFontSizeAndText) {
  const auto font = sdltest::fixtureFont();
  if (!font) SDLTEST_SKIP_OUTSIDE_CI("no TrueType font to build the fixture from");
  std::filesystem::create_directories(res() / "fonts");
  std::filesystem::copy_file(*font, res() / "fonts/system.ttf");
  open(480, 320);
  RenderBackend& b = *backend_;
  const auto hello = b.textTexture({"", 12}, "hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(b.textTexture({"", 12}, "hello")->id, hello->id);
  EXPECT_NE(b.textTexture({"", 24}, "hello")->id, hello->id);
  EXPECT_NE(b.textTexture({"", 12}, "hullo")->id, hello->id);
  // A named font without its own file is drawn with the system font.
  const auto named = b.textTexture({"tolvane", 12}, "hello");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->pixelWidth, hello->pixelWidth);
  EXPECT_FALSE(b.textTexture({"", 12}, ""));
}

// Frames skipped on a still screen: only a frame whose drawing differs from the one shown is sent again, and a
// screenshot of a skipped frame is the frame shown.
TEST_F(SdlRenderTest, AFrameDrawnAsTheOneShownIsNotSentAgainAndShootsTheSame) {
  open(480, 320);
  window_->setSkipUnchangedFrames(true);
  auto stage = Stage::create();
  auto red = rect(*stage, 10, 10, 40, 40, {1, 0, 0, 1});
  const auto drawn = [&] {
    renderer_.render(*stage, *backend_, kClear);
    return window_->frameDrawn();
  };
  const auto shot = [&] {
    const auto file = dir_.path() / "still.png";
    EXPECT_TRUE(window_->saveScreenshot(file));
    return Picture::load(file);
  };
  const auto same = [](const Picture& a, const Picture& b) {
    if (!a.valid() || !b.valid() || a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (!(a.at(x, y) == b.at(x, y))) return false;
      }
    }
    return true;
  };

  // What a present leaves in the renderer need not be the frame (a GPU's back buffer after a swap is undefined).
  SDL_Renderer* sdl = SDL_GetRenderer(SDL_GetWindowFromID(window_->windowId()));
  const auto present = [&] {
    window_->present();
    SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255);
    SDL_RenderClear(sdl);
  };

  ASSERT_TRUE(drawn());
  const Picture first = shot();
  present();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(drawn()) << "nothing changed, frame " << i;
    EXPECT_TRUE(same(shot(), first)) << "the screenshot of a skipped frame is the frame shown";
    present();
  }
  EXPECT_TRUE(near(first.at(20, 20), {255, 0, 0}));

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  std::shared_ptr<Rect> added;
  const std::vector<Change> changes{
      {"moved by half a pixel", [&] { red->setX(red->x() + 0.5); }},
      {"recoloured",
       [&] {
         red->setFillColor({0, 0, 1, 1});
       }},
      {"faded", [&] { red->setAlpha(0.5); }},
      {"an object added",
       [&] {
         added = rect(*stage, 100, 100, 10, 10, {0, 1, 0, 1});
       }},
      {"an object hidden", [&] { added->setVisible(false); }},
      {"the shown picture lost", [&] { window_->redrawDue(); }},
      {"the window resized", [&] { window_->resize(960, 640); }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_TRUE(drawn()) << c.what;
    const Picture changed = shot();
    present();
    EXPECT_FALSE(drawn()) << c.what << ", then nothing more";
    EXPECT_TRUE(same(shot(), changed)) << c.what;
    present();
  }
  EXPECT_EQ(shot().width(), 960);

  // Off, every frame is sent.
  window_->setSkipUnchangedFrames(false);
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(drawn());
}

#ifdef __linux__
// The threads of this process, each with its name.
std::map<pid_t, std::string> threadsOfThisProcess() {
  std::map<pid_t, std::string> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    threads[static_cast<pid_t>(std::stol(entry.path().filename().string()))] = name;
  }
  return threads;
}

// A software GL (Mesa's llvmpipe) rasterises on a thread per processor it may use: the main thread keeps one
// processor to itself, and it may still run anywhere.
TEST(SdlRendererThreadsTest, TheSoftwareRasterisersThreadsLeaveTheMainThreadAProcessorOfItsOwn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP()
      << "under the sanitizers the GL drivers' own leaks would be reported (the software renderer serves)";
#endif
  sdltest::useHeadlessDrivers();
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  if (CPU_COUNT(&before) < 3) GTEST_SKIP() << "fewer than three processors: nothing is kept apart";
  const auto earlier = threadsOfThisProcess();
  auto window = openSdlWindow(WindowOptions{.width = 480, .height = 320, .hidden = true});

  cpu_set_t after;
  ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
  EXPECT_TRUE(CPU_EQUAL(&before, &after));
  cpu_set_t used;
  CPU_ZERO(&used);
  int rasterisers = 0;
  for (const auto& [id, name] : threadsOfThisProcess()) {
    cpu_set_t mask;
    if (earlier.count(id) != 0 || name.rfind("llvmpipe", 0) != 0) continue;
    ASSERT_EQ(sched_getaffinity(id, sizeof mask, &mask), 0);
    CPU_OR(&used, &used, &mask);
    ++rasterisers;
  }
  if (rasterisers == 0) GTEST_SKIP() << "the renderer (" << window->rendererName() << ") rasterises on no thread";
  CPU_AND(&used, &used, &before);
  EXPECT_EQ(CPU_COUNT(&used), CPU_COUNT(&before) - 1) << rasterisers << " rasteriser threads";
}
#endif

}  // namespace
}  // namespace platform
