// What the recording backend keeps of a frame: sources, alpha, clip rectangles.
#include "platform/headless/recording_render_backend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/scene_renderer.hpp"
#include "platform/transitions.hpp"
#include "support/headless_driver.hpp"

namespace platform {
namespace {

// Draws one scene twice and checks numbers worked out by hand. The picture and the mask are both
// centred on the group's position, so each edge below is a centre plus or minus half a size.
TEST(RecordingRenderBackend, KeepsEachBatchWithItsSourceAlphaAndClip) {
  auto stage = Stage::create();
  auto masked = Group::create();
  masked->setX(100);
  masked->setY(100);
  masked->setAlpha(0.5);
  // With the group at (100, 100), a 40 by 20 mask runs from 80 to 120 across and from 90 to 110
  // down.
  masked->setMask(Size{40, 20});
  stage->insert(masked);
  auto picture = Image::create("pics/a.png", 64, 64);
  picture->setAlpha(0.5);
  masked->insert(picture);
  auto label = Text::create("Hi", 10, 10, "", 10);
  stage->insert(label);
  auto gone = Image::create("pics/missing.png", 10, 10);
  stage->insert(gone);

  RecordingRenderBackend backend;
  backend.setImageMissing("pics/missing.png");
  SceneRenderer renderer;
  renderer.render(*stage, backend, {0.1f, 0.2f, 0.3f, 1});

  EXPECT_EQ(backend.frames(), 1);
  EXPECT_EQ(backend.clearColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
  const auto pictures = backend.drawsOf("pics/a.png");
  ASSERT_EQ(pictures.size(), 1u);
  const auto& p = *pictures[0];
  // Alphas multiply down the tree: 0.5 of the group times 0.5 of the picture. The tolerance is
  // half an 8-bit step, so a value rounded to a byte still passes.
  EXPECT_NEAR(p.alpha(), 0.25f, 0.5f / 255);
  EXPECT_EQ(p.box(), (Bounds{68, 68, 132, 132}));
  ASSERT_TRUE(p.clip);
  EXPECT_EQ(*p.clip, (Bounds{80, 90, 120, 110}));
  EXPECT_EQ(p.visibleBox(), (Bounds{80, 90, 120, 110}));

  const auto texts = backend.drawsOf("text:Hi");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FALSE(texts[0]->clip);  // drawn after the masked group: its clip is gone
  EXPECT_EQ(texts[0]->alpha(), 1);
  EXPECT_TRUE(backend.drawsOf("pics/missing.png").empty());
  // A missing picture leaves no draw, but the request for it stays on record.
  EXPECT_EQ(backend.requested().count("pics/missing.png"), 1u);

  // A fade and a moved mask show in the next frame; a mask moved off the picture hides it.
  masked->setAlpha(0.2);
  // The mask's centre moves to x 200, so it spans 180 to 220 while the picture ends at 132. The
  // draw is still recorded, with alpha 0.2 times 0.5, but nothing of it is visible.
  masked->setMaskX(100);
  renderer.render(*stage, backend, {});
  EXPECT_EQ(backend.frames(), 2);
  ASSERT_EQ(backend.drawsOf("pics/a.png").size(), 1u);
  const auto& faded = *backend.drawsOf("pics/a.png")[0];
  EXPECT_NEAR(faded.alpha(), 0.1f, 0.5f / 255);
  EXPECT_FALSE(faded.visibleBox());
}

TEST(RecordingRenderBackend, ShowsAFadeOfAMaskedGroupFrameByFrameUnderTheHeadlessDriver) {
  // Borrowed pointer: ownership of the backend leaves through the factory's return value, so this
  // must not be used once the driver is gone.
  RecordingRenderBackend* drawn = nullptr;
  testsupport::DriverOptions options;
  options.makeRenderer = [&drawn] {
    auto backend = std::make_unique<RecordingRenderBackend>();
    drawn = backend.get();
    return std::unique_ptr<RenderBackend>(std::move(backend));
  };
  testsupport::HeadlessDriver driver(options);
  ASSERT_NE(drawn, nullptr);
  auto panel = Group::create();
  panel->setMask(Size{100, 50});
  panel->setX(240);
  panel->setY(160);
  driver.platform().stage().insert(panel);
  panel->insert(Image::create("pics/panel.png", 200, 200));

  TransitionParams quick;
  // 100 ms is six frames of 1000/60 ms, so the eight ticks below run past the end of the fade.
  quick.time = 100;
  const Handle fade = driver.platform().transitions().to(panel, {{Property::Alpha, 0}}, quick);
  std::vector<float> alphas;
  for (int frame = 0; frame < 8; ++frame) {
    driver.tick();
    const auto draws = drawn->drawsOf("pics/panel.png");
    // No draw counts as alpha 0, since a fully faded panel is not drawn at all.
    alphas.push_back(draws.empty() ? 0 : draws[0]->alpha());
    if (!draws.empty()) {
      ASSERT_TRUE(draws[0]->clip);
      EXPECT_EQ(*draws[0]->clip, (Bounds{190, 135, 290, 185}));
    }
  }
  // Falling frame by frame to nothing drawn at all.
  EXPECT_GT(alphas.front(), 0.5f);
  EXPECT_LT(alphas.front(), 1);
  // Ascending when read backwards means never rising when read forwards, and the equal zeros at
  // the end are allowed.
  EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend())) << ::testing::PrintToString(alphas);
  EXPECT_EQ(alphas.back(), 0);
}

}  // namespace
}  // namespace platform
