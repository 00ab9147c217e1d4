// Sprite sheets, sets and sequences, animated sprites under the animator, their drawing and frame tables.
#include "platform/sprite.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/draw_batcher.hpp"
#include "support/headless_driver.hpp"

namespace platform {
namespace {

// An untrimmed frame: the picture's place in the frame, its region in the image and the full size
// all agree.
SpriteFrame plainFrame(const std::string& name, double w, double h) {
  return {name, {0, 0, w, h}, {0, 0, w, h}, {w, h}, false, false};
}

// Frames "f1.png".."f<n>.png", frame i of size (10 + i) × (20 + i).
std::shared_ptr<SpriteSheet> sheetOf(int n) {
  // No two frames have the same size, so a sprite's width or height tells which frame it shows.
  SpriteSheetData data;
  for (int i = 1; i <= n; ++i) data.frames.push_back(plainFrame("f" + std::to_string(i) + ".png", 10 + i, 20 + i));
  return SpriteSheet::create("graphics/sheet.png", std::move(data));
}

// Gives each test a headless platform and steps its sprite animator by hand. Sprites from
// makeSprite write their events to the log, so a test can compare the whole course of an
// animation, with app frames, as a list of texts.
class SpriteTest : public ::testing::Test {
 protected:
  testsupport::HeadlessDriver driver;
  // The clock and the animator are references into the driver, which must therefore be declared
  // before them.
  VirtualClock& clock = driver.clock();  // 60 fps
  SpriteAnimator& animator = driver.platform().sprites();
  std::vector<std::string> log;  // "<app frame> <phase> <current frame>"
  std::vector<Handle> listeners;

  // A sprite over sheet frames 2..6 (set frames 1..5).
  std::shared_ptr<Sprite> makeSprite() {
    // Each call replaces the fixture's set, so sequences added afterwards go to the set of the
    // newest sprite. Starting at sheet frame 2 makes set and sheet numbers differ, which exposes
    // code that mixes them up.
    set = SpriteSet::create(sheetOf(7), 2, 5);
    auto sprite = Sprite::create(set);
    listen(*sprite);
    return sprite;
  }
  void listen(Sprite& sprite) {
    // The sprite is captured by reference, which holds because events come only while it lives.
    // Its current frame is read inside the event, so the log also shows that the frame has changed
    // before the listener hears of it.
    listeners.push_back(sprite.addSpriteListener([this, &sprite](const SpriteEvent& e) {
      EXPECT_EQ(e.target.lock().get(), &sprite);
      log.push_back(std::to_string(clock.frame()) + " " + std::string(nameOf(e.phase)) + " " +
                    std::to_string(sprite.currentFrame()));
    }));
  }
  // The clock moves first, since the animator works from the time it is handed. Stepping frame by
  // frame gives every event its own app frame number in the log.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advanceFrames(1);
      animator.step(clock.now());
    }
  }

  std::shared_ptr<SpriteSet> set;
};

TEST_F(SpriteTest, SequencesStepUnderTheTimeScale) {
  struct Case {
    const char* what;
    // Both count in frames of the set: start 2 with count 3 plays set frames 2 to 4, which the
    // sprite itself numbers 1 to 3.
    int start, count;
    // The time for one pass through all the frames. With 0 each frame lasts one app frame.
    double timeMs;
    // A positive number is the count of passes and 0 repeats forever. -1 runs forwards and back
    // once, -2 does so forever; the turning frame is shown once, giving 1 2 3 2 1.
    int loop;
    // Divides the frame times: at 0.5 a frame of two app frames lasts four. At 0 no frame ever
    // changes, yet the sprite still counts as animating.
    double scale;
    int frames;
    // The last frame keeps its full time before "end", so three frames of two app frames each end
    // at 6, not at 4. On a repeat "loop" comes just before the "next" of the same step, and both
    // already see frame 1.
    std::vector<std::string> expected;
  };
  // 3 frames in 100 ms: each frame lasts two app frames at scale 1.
  const Case cases[] = {
      {"once", 2, 3, 100, 1, 1, 8, {"2 next 2", "4 next 3", "6 end 3"}},
      {"once, half speed", 2, 3, 100, 1, 0.5, 14, {"4 next 2", "8 next 3", "12 end 3"}},
      {"once, double speed", 2, 3, 100, 1, 2, 4, {"1 next 2", "2 next 3", "3 end 3"}},
      {"forever", 2, 3, 100, 0, 1, 8, {"2 next 2", "4 next 3", "6 loop 1", "6 next 1", "8 next 2"}},
      {"twice",
       2,
       3,
       100,
       2,
       1,
       14,
       {"2 next 2", "4 next 3", "6 loop 1", "6 next 1", "8 next 2", "10 next 3", "12 end 3"}},
      {"bounce once", 2, 3, 100, -1, 1, 12, {"2 next 2", "4 next 3", "6 next 2", "8 next 1", "10 end 1"}},
      {"bounce forever",
       2,
       3,
       100,
       -2,
       1,
       10,
       {"2 next 2", "4 next 3", "6 next 2", "8 loop 1", "8 next 1", "10 next 2"}},
      {"per app frame", 2, 3, 0, 1, 1, 5, {"1 next 2", "2 next 3", "3 end 3"}},
      {"per app frame, double speed", 2, 3, 0, 1, 2, 3, {"1 next 2", "1 next 3", "2 end 3"}},
      {"held still", 2, 3, 100, 0, 0, 10, {}},
      {"one frame once", 4, 1, 1000, 1, 1, 70, {"60 end 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The sprite of the previous row is gone by now, so only the new one writes to the log.
    log.clear();
    auto sprite = makeSprite();
    set->addSequence("seq", c.start, c.count, c.timeMs, c.loop);
    sprite->prepare("seq");
    sprite->setTimeScale(c.scale);
    sprite->play();
    const auto startFrame = clock.frame();
    runFrames(c.frames);
    // The clock runs on from row to row. If a row starts at app frame 8, "10 next 2" becomes "2
    // next 2".
    for (auto& line : log) {  // app frames counted from the play
      const auto space = line.find(' ');
      line = std::to_string(std::stoll(line.substr(0, space)) - startFrame) + line.substr(space);
    }
    EXPECT_EQ(log, c.expected);
    // Only an "end" stops a sprite. The row that is held still expects no events at all and must
    // still be animating.
    const bool ended = !c.expected.empty() && c.expected.back().find("end") != std::string::npos;
    EXPECT_EQ(sprite->animating(), !ended);
    // Set frame k of the sequence is sheet frame 1 + (start + k - 1).
    EXPECT_EQ(sprite->sheetFrameIndex(), c.start + sprite->currentFrame());
    // With start 2 and current frame 3 this is sheet frame 5, "f5.png".
    EXPECT_EQ(sprite->shownFrame().name, "f" + std::to_string(sprite->sheetFrameIndex()) + ".png");
  }
}

TEST_F(SpriteTest, SetCurrentFrameRestartsThatFramesTime) {
  auto sprite = makeSprite();
  set->addSequence("seq", 1, 3, 100, 0);
  sprite->prepare("seq");
  sprite->play();
  runFrames(1);
  // Frame 1 has used up half of its two app frames here. Frame 3 must get its full time from now
  // on: the loop comes at app frame 3, whereas keeping the used half would bring it at 2.
  sprite->setCurrentFrame(3);
  EXPECT_EQ(sprite->currentFrame(), 3);
  runFrames(1);
  EXPECT_TRUE(log.empty());
  runFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"3 loop 1", "3 next 1"}));

  sprite->pause();
  sprite->setCurrentFrame(2);  // shown while paused, without an event
  // The sequence starts at set frame 1, which is sheet frame 2, so its second frame is "f3.png".
  EXPECT_EQ(sprite->shownFrame().name, "f3.png");
  EXPECT_EQ(log.size(), 2u);
  // Frames are numbered from 1 to the length of the sequence, here 3; both neighbours of that
  // range are refused.
  EXPECT_THROW(sprite->setCurrentFrame(0), ContractError);
  EXPECT_THROW(sprite->setCurrentFrame(4), ContractError);
}

TEST_F(SpriteTest, PauseKeepsTheFramesTimeAndSkipsPausedTime) {
  auto sprite = makeSprite();
  set->addSequence("seq", 1, 3, 100, 0);
  sprite->prepare("seq");
  sprite->play();
  runFrames(1);
  sprite->pause();
  EXPECT_FALSE(sprite->animating());
  // The clock goes on during the pause. Time measured simply from the last step would make the
  // sprite jump ahead on resuming.
  runFrames(5);
  EXPECT_TRUE(log.empty());
  sprite->play();
  runFrames(1);  // the frame's first half before the pause, its second half now
  // One app frame before the pause, five in it and one after make 7, where the two halves add up
  // to one frame time.
  EXPECT_EQ(log, (std::vector<std::string>{"7 next 2"}));
}

TEST_F(SpriteTest, PrepareAndPlayAfterTheEnd) {
  auto sprite = makeSprite();
  EXPECT_EQ(sprite->sequence(), "");  // the default sequence: every frame of the set, one per app frame
  EXPECT_EQ(sprite->frameCount(), 5);
  set->addSequence("once", 1, 3, 0, 1);
  sprite->prepare("once");
  sprite->play();
  // The sequence ends on the third app frame; the fourth shows that nothing follows the end.
  runFrames(4);
  EXPECT_EQ(log.back(), "3 end 3");
  sprite->play();  // starts over
  EXPECT_EQ(sprite->currentFrame(), 1);
  runFrames(1);
  // Playing again began at app frame 4, so the first change falls on 5.
  EXPECT_EQ(log.back(), "5 next 2");

  sprite->prepare("once");  // stops and goes back to the first frame
  EXPECT_FALSE(sprite->animating());
  EXPECT_EQ(sprite->currentFrame(), 1);
  EXPECT_THROW(sprite->prepare("nope"), ContractError);
  // The refused name leaves the sequence prepared before in place.
  EXPECT_EQ(sprite->sequence(), "once");
}

TEST_F(SpriteTest, ListenersMayTakeOverDuringAStep) {
  auto sprite = makeSprite();
  set->addSequence("once", 1, 2, 0, 1);
  set->addSequence("after", 3, 3, 0, 0);
  // Added after the logging listener of makeSprite, so the log records each event before this one
  // changes the sequence.
  auto takeOver = sprite->addSpriteListener([&](const SpriteEvent& e) {
    if (e.phase == SpritePhase::End) {
      sprite->prepare("after");
      sprite->play();
    }
  });
  // The first frame time brings frame 2 and the second the end. The two left over must not go to
  // the sequence that the listener has started in the meantime.
  sprite->setTimeScale(4);  // four frame times per step: the rest of the step after the end is dropped
  sprite->prepare("once");
  sprite->play();
  runFrames(1);
  // Sprite listeners run in registration order: the log sees the end on frame 2, before the take-over.
  EXPECT_EQ(log, (std::vector<std::string>{"1 next 2", "1 end 2"}));
  EXPECT_EQ(sprite->sequence(), "after");
  // The new sequence uses all four frame times of this step: to frame 2, to 3, round to 1 and to 2
  // again.
  runFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"1 next 2", "1 end 2", "2 next 2", "2 next 3", "2 loop 1", "2 next 1",
                                           "2 next 2"}));
}

TEST_F(SpriteTest, TheAnimatorHoldsSpritesWeakly) {
  auto kept = makeSprite();
  auto dropped = Sprite::create(set);
  auto dropsItself = Sprite::create(set);
  // A second owner that the listener can let go of. Once the local pointer is reset below, it is
  // the only one left.
  std::shared_ptr<Sprite> self = dropsItself;
  auto handle = dropsItself->addSpriteListener([&](const SpriteEvent&) {
    self.reset();  // the last owner lets go during the step
  });
  for (auto* s : {kept.get(), dropped.get(), dropsItself.get()}) s->play();
  dropsItself.reset();
  EXPECT_EQ(animator.registeredCount(), 3);
  dropped.reset();
  // The default sequence changes frame on every app frame, so this one step triggers the listener.
  // The sprite loses its last owner in the middle of its own event, and the animator has to finish
  // the step without touching freed memory.
  runFrames(1);
  EXPECT_EQ(self, nullptr);
  // Both sprites without an owner have left the list; the animator did not keep them alive.
  EXPECT_EQ(animator.registeredCount(), 1);
  kept->pause();
  runFrames(1);
  EXPECT_EQ(animator.registeredCount(), 0);
  kept->play();
  // Playing a sprite that already plays must not register it twice, or it would be stepped twice a
  // frame.
  kept->play();
  EXPECT_EQ(animator.registeredCount(), 1);
}

TEST(SpriteAnimatorTest, PlayJoinsTheCurrentPlatformsAnimator) {
  auto sprite = Sprite::create(SpriteSet::create(sheetOf(3), 1, 3));
  // There is no platform yet. A sprite can be created without one, but playing needs an animator
  // to join.
  EXPECT_EQ(SpriteAnimator::current(), nullptr);
  EXPECT_THROW(sprite->play(), ContractError);
  {
    testsupport::HeadlessDriver first;
    sprite->play();
    EXPECT_EQ(first.platform().sprites().registeredCount(), 1);
  }  // the platform goes first: the sprite no longer refers to its animator
  EXPECT_THROW(sprite->play(), ContractError);
  // Pausing without a platform is allowed, unlike playing.
  sprite->pause();
  testsupport::HeadlessDriver second;
  EXPECT_EQ(SpriteAnimator::current(), &second.platform().sprites());
  // The failed play above has left nothing behind that keeps the sprite from joining the second
  // platform.
  sprite->play();
  second.tick();
  EXPECT_EQ(sprite->currentFrame(), 2);
  {
    testsupport::HeadlessDriver newest;
    EXPECT_EQ(SpriteAnimator::current(), &newest.platform().sprites());
  }
  // The newest living platform is the current one; when it goes, the one before it takes over
  // again.
  EXPECT_EQ(SpriteAnimator::current(), &second.platform().sprites());
}

TEST_F(SpriteTest, SizeIsTheShownFramesUntrimmedSize) {
  auto sprite = makeSprite();  // set frame k is sheet frame k + 1: (11 + k) × (21 + k)
  EXPECT_EQ(sprite->width(), 12);
  EXPECT_EQ(sprite->height(), 22);
  sprite->setWidth(24);
  sprite->setHeight(11);
  EXPECT_EQ(sprite->width(), 24);
  EXPECT_EQ(sprite->height(), 11);
  // The width went from 12 to 24, a factor of 2, and the height from 22 to 11, a factor of 0.5.
  // Set frame 3 is 14 × 24 by itself, so it shows as 28 × 12.
  sprite->setCurrentFrame(3);  // the stretch is kept as a factor
  EXPECT_EQ(sprite->width(), 28);
  EXPECT_EQ(sprite->height(), 12);
  const auto bounds = sprite->localBounds();
  ASSERT_TRUE(bounds);
  // The origin is the middle of the frame, so 28 × 12 reaches from -14 to 14 and from -6 to 6.
  EXPECT_EQ(*bounds, (Bounds{-14, -6, 14, 6}));
  sprite->setXScale(0.5);
  EXPECT_EQ(sprite->get(Property::Width), 28);  // local, unscaled
}

// A backend that draws nothing but keeps what it is asked for. Each image is reported as texture 7
// of 200 × 100 pixels, which gives the drawing test round numbers to work out its texture
// coordinates.
class CapturingBackend final : public RenderBackend {
 public:
  std::vector<std::string> asked;
  std::vector<Vertex> vertices;
  TextureId texture = 0;

  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution) override {
    // The suffix makes the flag visible in the recorded path; a plain path in an expectation thus
    // also says that double resolution was not allowed.
    asked.push_back(path + (allowDoubleResolution ? " (any resolution)" : ""));
    return TextureInfo{7, 200, 100};
  }
  std::optional<TextureInfo> textTexture(const TextStyle&, const std::string&) override { return std::nullopt; }
  void collectUnusedTextures() override {}
  std::int64_t textureMemoryBytes() const override { return 0; }
  void beginFrame(Color) override {}
  void setClip(const std::optional<Bounds>&) override {}
  void drawTriangles(TextureId id, const Vertex* v, int, const int* indices, int indexCount) override {
    texture = id;
    // The indices are resolved here, so the test sees the corners in the order in which the
    // triangles use them.
    for (int i = 0; i < indexCount; ++i) vertices.push_back(v[indices[i]]);
  }
  void endFrame() override {}
};

// The frame is centred, so the picture's left edge is at 10 - 50 = -40 and its top at 20 - 40 =
// -20; with 30 × 40 it reaches to -10 and 20. Its texture runs from 5/200 = 0.025 to 35/200 =
// 0.175 across and from 0.06 to 0.46 down.
TEST(SpriteDrawing, TrimmedPictureSitsInsideItsCentredFrame) {
  struct Corner {
    float x, y, u, v;
  };
  struct Case {
    const char* what;
    bool rotated;
    double width;       // the sprite's width: 100 is the frame's own
    // Stretching doubles the x positions, the picture's offset included, and leaves the texture
    // coordinates alone. Rotation does the reverse: the positions stay, while the region spans
    // 5/200 to 45/200 across and 6/100 to 36/100 down.
    Corner corners[4];  // top-left, top-right, bottom-right, bottom-left of the picture
  };
  // Frame 100 × 80; picture 30 × 40 at (10, 20) in it, cut from (5, 6) of a 200 × 100 image.
  const Case cases[] = {
      {"upright",
       false,
       100,
       {{-40, -20, 0.025f, 0.06f}, {-10, -20, 0.175f, 0.06f}, {-10, 20, 0.175f, 0.46f}, {-40, 20, 0.025f, 0.46f}}},
      {"stretched",
       false,
       200,
       {{-80, -20, 0.025f, 0.06f}, {-20, -20, 0.175f, 0.06f}, {-20, 20, 0.175f, 0.46f}, {-80, 20, 0.025f, 0.46f}}},
      // Turned clockwise: 40 × 30 pixels at (5, 6); the picture's top edge is the region's right side.
      {"rotated",
       true,
       100,
       {{-40, -20, 0.225f, 0.06f}, {-10, -20, 0.225f, 0.36f}, {-10, 20, 0.025f, 0.36f}, {-40, 20, 0.025f, 0.06f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The region's size is given as the picture stands upright, 30 × 40, in the rotated row too,
    // where it covers 40 × 30 pixels of the image.
    SpriteSheetData data{{{"a.png", {10, 20, 30, 40}, {5, 6, 30, 40}, {100, 80}, true, c.rotated}}};
    auto sprite = Sprite::create(SpriteSet::create(SpriteSheet::create("graphics/a.png", data), 1, 1));
    sprite->setWidth(c.width);
    CapturingBackend backend;
    DrawBatcher context(backend);
    sprite->render(context, Affine{}, 0.5f);
    // The batcher gathers triangles, so the backend is looked at only after the flush.
    context.flush();
    EXPECT_EQ(backend.asked, (std::vector<std::string>{"graphics/a.png"}));
    EXPECT_EQ(backend.texture, 7u);
    ASSERT_EQ(backend.vertices.size(), 6u);  // two triangles: 0 1 2, 0 2 3
    const int corner[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
      const Vertex& v = backend.vertices[static_cast<std::size_t>(i)];
      const Corner& e = c.corners[corner[i]];
      EXPECT_FLOAT_EQ(v.x, e.x) << i;
      EXPECT_FLOAT_EQ(v.y, e.y) << i;
      EXPECT_FLOAT_EQ(v.u, e.u) << i;
      EXPECT_FLOAT_EQ(v.v, e.v) << i;
      // 0.5 × 255 = 127.5, rounded up.
      EXPECT_EQ(v.color.a, 128) << i;  // alpha 0.5 in 8 bits
    }
  }
}

TEST_F(SpriteTest, DisposingTheSheetLeavesSpritesHarmless) {
  auto sprite = makeSprite();
  sprite->play();
  runFrames(1);
  set->sheet()->dispose();
  runFrames(2);  // they go on stepping
  // One step before the sheet was disposed and two after it lead from frame 1 to 4. The width
  // below is still that of set frame 4, 11 + 4 = 15.
  EXPECT_EQ(sprite->currentFrame(), 4);
  EXPECT_EQ(sprite->width(), 15);
  CapturingBackend backend;
  DrawBatcher context(backend);
  sprite->render(context, Affine{}, 1);
  context.flush();
  // Rendering stops before it even asks for the texture, so a disposed sheet does not load its
  // image again.
  EXPECT_TRUE(backend.asked.empty());
  EXPECT_TRUE(backend.vertices.empty());
  // Existing sprites carry on, but nothing new may be built on the disposed sheet.
  EXPECT_THROW(SpriteSet::create(set->sheet(), 1, 1), ContractError);
}

TEST(SpriteSetTest, RangesAndSequencesAreChecked) {
  auto sheet = sheetOf(6);
  struct Case {
    const char* what;
    std::function<void()> call;
    // The whole message is compared. The last frame it names is start + count - 1: four frames
    // from 4 give "4..7", and a count of 0 from 1 gives "1..0".
    std::string message;
  };
  // Covers sheet frames 3 to 6, so sequences in it may use set frames 1 to 4.
  auto set = SpriteSet::create(sheet, 3, 4);
  const Case cases[] = {
      {"no sheet", [] { SpriteSet::create(nullptr, 1, 1); }, "Sprite set needs a sheet"},
      {"past the sheet", [&] { SpriteSet::create(sheet, 4, 4); },
       "Sprite set frames 4..7 lie outside the sheet \"graphics/sheet.png\" of 6 frames"},
      {"frame 0", [&] { SpriteSet::create(sheet, 0, 2); },
       "Sprite set frames 0..1 lie outside the sheet \"graphics/sheet.png\" of 6 frames"},
      {"no frames", [&] { SpriteSet::create(sheet, 1, 0); },
       "Sprite set frames 1..0 lie outside the sheet \"graphics/sheet.png\" of 6 frames"},
      {"sequence past the set", [&] { set->addSequence("run", 2, 4, 100, 0); },
       "Sprite sequence \"run\" frames 2..5 lie outside its set of 4 frames"},
      {"unnamed", [&] { set->addSequence("", 1, 1, 100, 0); }, "Sprite sequence needs a name"},
      {"negative time", [&] { set->addSequence("run", 1, 1, -1, 0); },
       "Sprite sequence \"run\" time must be 0 or more"},
      {"loop", [&] { set->addSequence("run", 1, 1, 100, -3); }, "Sprite sequence \"run\" loop must be -2 or more"},
      {"no set", [] { Sprite::create(nullptr); }, "Sprite needs a sprite set"},
      {"negative scale", [&] { Sprite::create(set)->setTimeScale(-1); },
       "Sprite time scale must be a number of 0 or more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      // Reached only if the call did not throw. The failure is noted and the remaining rows still
      // run.
      ADD_FAILURE() << "no error";
    } catch (const ContractError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  set->addSequence("run", 2, 3, 100, 0);
  set->addSequence("run", 1, 1, 50, 1);  // replaces
  EXPECT_EQ(*set->findSequence("run"), (SpriteSequence{"run", 1, 1, 50, 1}));
  // The empty name, refused when adding, finds the built-in sequence: all four frames, one per app
  // frame, forever.
  EXPECT_EQ(*set->findSequence(""), (SpriteSequence{"", 1, 4, 0, 0}));
  // Looking up an unknown name gives null, while preparing a sprite with one throws.
  EXPECT_EQ(set->findSequence("walk"), nullptr);
  EXPECT_EQ(set->frame(1).name, "f3.png");
  EXPECT_EQ(sheet->frame(6).name, "f6.png");
  EXPECT_THROW((void)sheet->frame(7), ContractError);
}

// The numbers differ within each rectangle and between the three records, apart from the picture's
// size, so a mixed-up key shows in the result.
nlohmann::json frameJson(const std::string& name) {
  return {{"name", name},
          {"spriteColorRect", {{"x", 1}, {"y", 2}, {"width", 30}, {"height", 40}}},
          {"textureRect", {{"x", 5}, {"y", 6}, {"width", 30}, {"height", 40}}},
          {"spriteSourceSize", {{"width", 32}, {"height", 45}}},
          {"spriteTrimmed", true},
          {"textureRotated", false}};
}

TEST(SpriteSheetDataTest, ReadsEveryKey) {
  const nlohmann::json table = {{"frames", {frameJson("a.png"), frameJson("b.png")}}};
  const SpriteSheetData data = spriteSheetDataFromJson(table);
  ASSERT_EQ(data.frames.size(), 2u);
  EXPECT_EQ(data.frames[1], (SpriteFrame{"b.png", {1, 2, 30, 40}, {5, 6, 30, 40}, {32, 45}, true, false}));
  // An empty list is a valid table; only a missing or mistyped one is an error.
  EXPECT_TRUE(spriteSheetDataFromJson({{"frames", nlohmann::json::array()}}).frames.empty());
}

TEST(SpriteSheetDataTest, MalformedTablesAreNamed) {
  struct Case {
    std::function<void(nlohmann::json&)> damage;
    // Messages count frames from 1, so index 1 in the list is "frame 2". The frame's name is added
    // once it could be read, and a value inside a record is named by its path, as in
    // "textureRect.y". Types are not converted: the text "30" is no number and 0 is not false.
    std::string message;
  };
  const Case cases[] = {
      {[](nlohmann::json& t) { t = nlohmann::json::array(); }, "Sprite frame table: not a record"},
      {[](nlohmann::json& t) { t.erase("frames"); }, "Sprite frame table: \"frames\" must be a list"},
      {[](nlohmann::json& t) { t["frames"] = "x"; }, "Sprite frame table: \"frames\" must be a list"},
      {[](nlohmann::json& t) { t["frames"][1] = 3; }, "Sprite frame table: frame 2: not a record"},
      {[](nlohmann::json& t) { t["frames"][0].erase("name"); },
       "Sprite frame table: frame 1: \"name\" is missing"},
      {[](nlohmann::json& t) { t["frames"][0]["name"] = 5; },
       "Sprite frame table: frame 1: \"name\" must be a text"},
      {[](nlohmann::json& t) { t["frames"][1].erase("textureRect"); },
       "Sprite frame table: frame 2 (\"b.png\"): \"textureRect\" is missing"},
      {[](nlohmann::json& t) { t["frames"][0]["spriteColorRect"] = 1; },
       "Sprite frame table: frame 1 (\"a.png\"): \"spriteColorRect\" must be a record"},
      {[](nlohmann::json& t) { t["frames"][0]["textureRect"].erase("y"); },
       "Sprite frame table: frame 1 (\"a.png\"): \"textureRect.y\" is missing"},
      {[](nlohmann::json& t) { t["frames"][0]["textureRect"]["width"] = "30"; },
       "Sprite frame table: frame 1 (\"a.png\"): \"textureRect.width\" must be a number"},
      {[](nlohmann::json& t) { t["frames"][0]["spriteSourceSize"]["height"] = -1; },
       "Sprite frame table: frame 1 (\"a.png\"): \"spriteSourceSize.height\" must not be negative"},
      {[](nlohmann::json& t) { t["frames"][0].erase("textureRotated"); },
       "Sprite frame table: frame 1 (\"a.png\"): \"textureRotated\" is missing"},
      {[](nlohmann::json& t) { t["frames"][0]["spriteTrimmed"] = 0; },
       "Sprite frame table: frame 1 (\"a.png\"): \"spriteTrimmed\" must be true or false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Built anew for each row, so each table carries just one kind of damage.
    nlohmann::json table = {{"frames", {frameJson("a.png"), frameJson("b.png")}}};
    c.damage(table);
    try {
      (void)spriteSheetDataFromJson(table);
      ADD_FAILURE() << "no error";
    } catch (const ContractError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace platform
