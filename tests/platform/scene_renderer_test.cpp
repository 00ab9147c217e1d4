// The drawing traversal against a backend that records what it is asked to do.
#include "platform/scene_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display.hpp"

namespace platform {
namespace {

// Rounding to 14 digits hides the noise of double arithmetic, so 0.1 + 0.2 prints as 0.3 and the
// logs can be compared as exact strings. to_chars writes no terminator, hence the string is built
// from both ends.
std::string num(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 14);
  return {buf, r.ptr};
}

// Answers texture requests from fixed data and notes down each call. The log holds the drawing
// calls in order; texture requests are kept apart, so lookups do not disturb it. Nothing is
// cleared between frames, so a test that renders again assigns a new backend or counts on from the
// old totals.
class RecordingBackend final : public RenderBackend {
 public:
  struct Draw {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  std::map<std::string, TextureInfo> images;  // the files that exist
  std::vector<std::string> log;
  std::vector<Draw> draws;
  std::vector<std::pair<std::string, bool>> imageRequests;
  std::vector<std::pair<TextStyle, std::string>> textRequests;

  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution) override {
    // Noted before the lookup, so requests for files that do not exist count too.
    imageRequests.emplace_back(path, allowDoubleResolution);
    const auto it = images.find(path);
    if (it == images.end()) return std::nullopt;
    return it->second;
  }
  std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text) override {
    textRequests.emplace_back(style, text);
    // One size for each text, so a drawn box that followed the texture and not the font's metrics
    // would be noticed.
    return TextureInfo{100, 64, 16};
  }
  void collectUnusedTextures() override { log.push_back("collect"); }
  // Raising it tells the renderer that textures it still holds may be gone and must be asked for
  // again.
  std::uint64_t generation = 0;
  std::uint64_t textureGeneration() const override { return generation; }
  // At its default the vertices stay in content coordinates, as most tests here expect them.
  Affine toTarget;
  Affine contentToTarget() const override { return toTarget; }
  std::int64_t textureMemoryBytes() const override { return 0; }
  void beginFrame(Color clear) override { log.push_back("begin " + num(clear.r) + "," + num(clear.a)); }
  void setClip(const std::optional<Bounds>& r) override {
    log.push_back(r ? "clip " + num(r->xMin) + "," + num(r->yMin) + "," + num(r->xMax) + "," + num(r->yMax)
                    : "clip none");
  }
  void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    // Checks each draw of each test in passing: no index may point outside the vertices, and the
    // indices must form whole triangles.
    for (int i = 0; i < indexCount; ++i) EXPECT_TRUE(indices[i] >= 0 && indices[i] < vertexCount);
    EXPECT_EQ(indexCount % 3, 0);
    // Copies the arrays, so the record does not depend on the caller's buffers after the call.
    draws.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    log.push_back("draw " + std::to_string(texture) + " " + std::to_string(vertexCount));
  }
  void endFrame() override { log.push_back("end"); }

  // Every vertex drawn this frame, in drawing order.
  [[nodiscard]] std::vector<Vertex> allVertices() const {
    std::vector<Vertex> out;
    for (const auto& d : draws) out.insert(out.end(), d.vertices.begin(), d.vertices.end());
    return out;
  }
};

// The colours in drawing order, runs of one colour collapsed.
std::vector<Color> colourRuns(const std::vector<Vertex>& vertices) {
  // Neighbours of one colour merge into a single entry, so a test has to give objects drawn in a
  // row different colours.
  std::vector<Color> out;
  for (const auto& v : vertices) {
    if (out.empty() || !(out.back() == toColor(v.color))) out.push_back(toColor(v.color));
  }
  return out;
}

// Equal within the 8-bit rounding of vertex colours.
bool near(const Color& a, const Color& b) {
  // Half a step of 1/255 plus a little for float error. An alpha of 0.25 is 63.75 steps, stored as
  // 64, and reads back as 0.251, which is within the limit.
  constexpr float step = 0.5f / 255 + 1e-6f;
  return std::abs(a.r - b.r) < step && std::abs(a.g - b.g) < step && std::abs(a.b - b.b) < step &&
         std::abs(a.a - b.a) < step;
}
bool near(const VertexColor& a, const Color& b) { return near(toColor(a), b); }

std::shared_ptr<Rect> filled(double l, double t, double w, double h, Color c) {
  auto r = Rect::create(l, t, w, h);
  r->setFillColor(c);
  return r;
}

TEST(SceneRender, OrderAlphaAndVisibility) {
  auto stage = Stage::create();
  auto a = filled(0, 0, 10, 10, {1, 0, 0, 1});
  a->setAlpha(0.8);
  stage->insert(a);
  auto g = Group::create();
  g->setAlpha(0.5);
  stage->insert(g);
  auto b = filled(20, 0, 10, 10, {0, 1, 0, 1});
  b->setAlpha(0.5);
  g->insert(b);
  auto hidden = filled(0, 0, 10, 10, {0, 0, 0, 1});
  hidden->setVisible(false);
  hidden->setHitTestable(true);  // still not drawn
  g->insert(hidden);
  auto closed = Group::create();
  closed->setVisible(false);
  closed->insert(filled(0, 0, 5, 5, {0.5f, 0.5f, 0.5f, 1}));
  g->insert(closed);
  auto halfFill = filled(40, 0, 10, 10, {0, 0, 1, 0.5f});
  g->insert(halfFill);
  stage->insert(filled(60, 0, 10, 10, {1, 1, 0, 1}));
  stage->overlay().insert(filled(0, 0, 480, 320, {1, 1, 1, 1}));
  stage->insert(filled(80, 0, 10, 10, {0, 1, 1, 1}));  // inserted later, still below the overlay

  RecordingBackend backend;
  SceneRenderer().render(*stage, backend, {0.25f, 0, 0, 1});
  const auto runs = colourRuns(backend.allVertices());
  // Alphas multiply down the tree: 0.8 on its own for red, 0.5 × 0.5 = 0.25 for green, and group
  // 0.5 × fill 0.5 = 0.25 for blue. The hidden square and the closed group leave no entry. White,
  // from the overlay, comes last.
  const std::vector<Color> expected = {{1, 0, 0, 0.8f}, {0, 1, 0, 0.25f}, {0, 0, 1, 0.25f},
                                       {1, 1, 0, 1},    {0, 1, 1, 1},     {1, 1, 1, 1}};
  ASSERT_EQ(runs.size(), expected.size());
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_TRUE(near(runs[i], expected[i])) << i;
  EXPECT_EQ(backend.log.front(), "begin 0.25,1");
  // Textures are collected once the frame has ended, when it has already asked for those it needs.
  EXPECT_EQ(backend.log[backend.log.size() - 2], "end");
  EXPECT_EQ(backend.log.back(), "collect");

  // Positions are content coordinates; a parent's transform reaches its children.
  g->setX(100);
  g->setY(200);
  // A new backend, or the vertices of the first render would be found first.
  backend = RecordingBackend{};
  SceneRenderer().render(*stage, backend, {});
  const auto vs = backend.allVertices();
  // Green stays a full 255 at alpha 0.25: the colours are not multiplied by their alpha. Yellow
  // and cyan also have full green, so red and blue are checked as well.
  const auto green = std::find_if(
      vs.begin(), vs.end(), [](const Vertex& v) { return v.color.g == 255 && v.color.r == 0 && v.color.b == 0; });
  ASSERT_NE(green, vs.end());
  // The square's own 20 plus the group's 100.
  EXPECT_EQ(green->x, 120);
  EXPECT_EQ(green->y, 200);
}

TEST(SceneRender, TexturedQuadsBatchByTexture) {
  auto stage = Stage::create();
  auto img = [&](const std::string& path, double x) {
    auto i = Image::create(path, 20, 10);
    i->setX(x);
    stage->insert(i);
    return i;
  };
  img("a.png", 10);
  img("a.png", 30)->setFillColor({1, 0, 0, 0.5f});
  img("b.png", 50);
  img("missing.png", 70);
  img("a.png", 90)->setAlpha(0);  // asked for but not drawn
  img("a.png", 110);
  auto label = Text::create("Score", 0, 0, "tolvane", 20);
  label->setTextColor({0, 1, 0, 1});
  label->setAlpha(0.5);
  stage->insert(label);
  // An empty text is neither requested nor drawn.
  stage->insert(Text::create("", 0, 0, "tolvane", 20));

  RecordingBackend backend;
  backend.images = {{"a.png", {1, 20, 10}}, {"b.png", {2, 40, 20}}};
  SceneRenderer().render(*stage, backend, {});
  // The first two images share a texture and go out as one draw of 8 vertices. The b.png between
  // them and the last a.png forces a new draw, since merging across it would change the order. The
  // missing and the transparent image add nothing and do not split a batch.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"begin 1,1", "draw 1 8", "draw 2 4", "draw 1 4", "draw 100 4",
                                                   "end", "collect"}));
  // Each image object asks once for itself: the four with a.png are not pooled, and the missing
  // and transparent ones count as well.
  ASSERT_EQ(backend.imageRequests.size(), 6u);
  EXPECT_EQ(backend.imageRequests[3], (std::pair<std::string, bool>{"missing.png", true}));
  ASSERT_EQ(backend.textRequests.size(), 1u);
  EXPECT_EQ(backend.textRequests[0].first.font, "tolvane");
  EXPECT_EQ(backend.textRequests[0].first.size, 20);
  EXPECT_EQ(backend.textRequests[0].second, "Score");

  // The first image: its box around the centre, the whole texture, corners in order.
  const auto& q = backend.draws[0].vertices;
  // The centre is at (10, 0) and the size 20 × 10, so the box runs from 0 to 20 across and from -5
  // to 5 down.
  EXPECT_EQ(q[0].x, 0);
  EXPECT_EQ(q[0].y, -5);
  EXPECT_EQ(q[0].u, 0);
  EXPECT_EQ(q[0].v, 0);
  EXPECT_EQ(q[2].x, 20);
  EXPECT_EQ(q[2].y, 5);
  EXPECT_EQ(q[2].u, 1);
  EXPECT_EQ(q[2].v, 1);
  // Vertex 4 is the first corner of the second image in the same draw. The tint travels in the
  // vertices, so it does not break the batch.
  EXPECT_TRUE(near(q[4].color, {1, 0, 0, 0.5f}));  // tint
  // The text: sized by its measured metrics (5 × 10 wide, 25 high), tinted by its colour and alpha.
  const auto& t = backend.draws[3].vertices;
  // A text starts at its position with its top-left corner, where an image is centred on it.
  EXPECT_EQ(t[0].x, 0);
  EXPECT_EQ(t[0].y, 0);
  EXPECT_EQ(t[2].x, 50);
  EXPECT_EQ(t[2].y, 25);
  EXPECT_TRUE(near(t[0].color, {0, 1, 0, 0.5f}));
}

TEST(SceneRender, MasksSetIntersectAndRestoreTheClip) {
  auto stage = Stage::create();
  auto outer = Group::create();
  outer->setX(10);
  outer->setY(20);
  // The mask is centred on its own position within the group: 100 × 50 around (50, 25) covers 0 to
  // 100 and 0 to 50, then the group moves it by (10, 20).
  outer->setMask(Size{100, 50});
  outer->setMaskX(50);
  outer->setMaskY(25);  // content (10,20)-(110,70)
  stage->insert(outer);
  outer->insert(filled(0, 0, 5, 5, {1, 0, 0, 1}));
  auto inner = Group::create();
  inner->setX(80);
  inner->setMask(Size{60, 20});  // content (60,10)-(120,30), cut to (60,20)-(110,30)
  outer->insert(inner);
  inner->insert(filled(0, 0, 5, 5, {0, 1, 0, 1}));
  auto disjoint = Group::create();
  disjoint->setX(500);
  // Neither a clip nor a draw may come from this group, although its child is visible.
  disjoint->setMask(Size{10, 10});  // outside the outer mask: nothing of it can show
  disjoint->insert(filled(0, 0, 5, 5, {0, 0, 1, 1}));
  outer->insert(disjoint);
  auto hiddenMasked = Group::create();
  hiddenMasked->setMask(Size{10, 10});
  hiddenMasked->setVisible(false);
  hiddenMasked->insert(filled(0, 0, 5, 5, {0, 0, 1, 1}));
  outer->insert(hiddenMasked);
  auto emptyMasked = Group::create();
  emptyMasked->setMask(Size{10, 10});
  outer->insert(emptyMasked);
  // Comes after the nested groups, so it shows that the outer clip is back in place for later
  // children.
  outer->insert(filled(10, 0, 5, 5, {1, 1, 0, 1}));
  stage->insert(filled(200, 0, 5, 5, {1, 1, 1, 1}));

  RecordingBackend backend;
  SceneRenderer().render(*stage, backend, {});
  // The inner clip is the overlap of both masks, and leaving it sets the outer one again. The
  // disjoint, hidden and empty groups cause no clip calls at all, and "clip none" comes before the
  // white square outside.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"begin 1,1", "clip 10,20,110,70", "draw 0 4",
                                                   "clip 60,20,110,30", "draw 0 4", "clip 10,20,110,70",
                                                   "draw 0 4", "clip none", "draw 0 4", "end", "collect"}));

  // A rotated mask clips to its box in content space.
  outer->setRotation(90);
  outer->setX(0);
  outer->setY(0);
  inner->removeSelf();
  backend = RecordingBackend{};
  SceneRenderer().render(*stage, backend, {});
  // A quarter turn takes (x, y) to (-y, x), so 0 to 100 by 0 to 50 becomes -50 to 0 by 0 to 100.
  EXPECT_EQ(backend.log[1], "clip -50,0,0,100");
}

double distance(const Vertex& v, Point c) { return std::hypot(v.x - c.x, v.y - c.y); }

// Matches exactly in the 8-bit form, alpha included, so it finds just the parts drawn with no
// fading.
std::vector<Vertex> ofColour(const std::vector<Vertex>& vs, const Color& c) {
  std::vector<Vertex> out;
  std::copy_if(vs.begin(), vs.end(), std::back_inserter(out),
               [&](const Vertex& v) { return v.color == toVertexColor(c); });
  return out;
}

TEST(SceneRender, CirclesAreRoundAtDoubleResolutionAndStrokeInside) {
  const Color fill{1, 0, 0, 1}, stroke{0, 1, 0, 1};
  // In the last case the stroke is wider than the radius: the band is cut to 10, then scaled by
  // 0.5 to 5, and reaches the centre.
  const struct {
    double radius, groupScale, strokeWidth;
  } cases[] = {{3, 1, 1}, {50, 1, 5}, {200, 1, 10}, {40, 4, 2}, {10, 0.5, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.radius << " scale " << c.groupScale);
    auto stage = Stage::create();
    auto g = Group::create();
    g->setXScale(c.groupScale);
    g->setYScale(c.groupScale);
    stage->insert(g);
    auto circle = Circle::create(0, 0, c.radius);
    circle->setFillColor(fill);
    circle->setStrokeColor(stroke);
    circle->setStrokeWidth(c.strokeWidth);
    g->insert(circle);
    RecordingBackend backend;
    SceneRenderer().render(*stage, backend, {});
    const auto vs = backend.allVertices();
    // The scale of the group counts: a radius of 40 at scale 4 has to be as smooth as one of 160.
    const double r = c.radius * c.groupScale;
    const double band = std::min(c.strokeWidth, c.radius) * c.groupScale;

    // The fill: its centre, then the outline on the circle, with a chord error under a quarter pixel at 2x.
    auto rim = ofColour(vs, fill);
    ASSERT_GT(rim.size(), 8u);
    EXPECT_NEAR(distance(rim[0], {0, 0}), 0, 1e-4);
    rim.erase(rim.begin());
    std::vector<double> angles;
    for (const auto& v : rim) {
      EXPECT_NEAR(distance(v, {0, 0}), r, 1e-3 * r);
      angles.push_back(std::atan2(v.y, v.x));
    }
    std::sort(angles.begin(), angles.end());
    // Starts with the gap from the last angle round to the first, which the loop below does not
    // see; an outline left open there would otherwise pass.
    double gap = angles.front() + 2 * std::numbers::pi - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i) gap = std::max(gap, angles[i] - angles[i - 1]);
    // A chord over an angle dips r × (1 - cos(angle / 2)) below the circle at its middle. A
    // quarter pixel at double resolution is 0.125 units, so a radius of 200 allows gaps of about
    // 0.07 radians and needs some 89 points.
    EXPECT_LE(r * (1 - std::cos(gap / 2)), 0.125 + 1e-6);

    // The stroke: a band from the edge inwards.
    const auto ring = ofColour(vs, stroke);
    ASSERT_FALSE(ring.empty());
    for (const auto& v : ring) {
      const double d = distance(v, {0, 0});
      // Each vertex lies on the outer or the inner edge; with a full-width band the inner edge is
      // the centre itself.
      EXPECT_TRUE(std::abs(d - r) < 1e-3 * r + 1e-4 || std::abs(d - (r - band)) < 1e-3 * r + 1e-4) << d;
    }
  }
}

TEST(SceneRender, RectangleStrokeAndTransparentParts) {
  const Color fill{1, 0, 0, 1}, stroke{0, 0, 1, 1};
  // A fill is one quad of 4 vertices. A stroke has 4 outer and 4 inner corners shared by its
  // sides, which makes 8.
  const struct {
    const char* what;
    float fillAlpha, strokeAlpha;
    double strokeWidth;
    std::size_t fillVertices, strokeVertices;
  } cases[] = {
      {"fill and stroke", 1, 1, 2, 4, 8},
      {"stroke only", 0, 1, 2, 0, 8},
      {"fill only", 1, 1, 0, 4, 0},
      {"touch area: nothing drawn", 0, 0, 2, 0, 0},
  };
  for (const auto& c : cases) {
    auto stage = Stage::create();
    auto r = Rect::create(10, 20, 40, 30);
    r->setFillColor({fill.r, fill.g, fill.b, c.fillAlpha});
    r->setStrokeColor({stroke.r, stroke.g, stroke.b, c.strokeAlpha});
    r->setStrokeWidth(c.strokeWidth);
    stage->insert(r);
    RecordingBackend backend;
    SceneRenderer().render(*stage, backend, {});
    const auto vs = backend.allVertices();
    // Fill and stroke are told apart by colour, so a part drawn by mistake shows in the count of
    // its own colour.
    EXPECT_EQ(ofColour(vs, fill).size(), c.fillVertices) << c.what;
    const auto band = ofColour(vs, stroke);
    ASSERT_EQ(band.size(), c.strokeVertices) << c.what;
    for (const auto& v : band) {
      // The box runs from (10, 20) to (50, 50). The stroke of 2 lies wholly inside it, so its
      // inner corners are at 12 and 48 across and 22 and 48 down.
      const bool outerEdge = (v.x == 10 || v.x == 50) && (v.y == 20 || v.y == 50);
      const bool innerEdge = (v.x == 12 || v.x == 48) && (v.y == 22 || v.y == 48);
      EXPECT_TRUE(outerEdge || innerEdge) << c.what << " " << v.x << "," << v.y;
    }
  }
}

TEST(SceneRender, RoundedRectStaysInsideItsBox) {
  auto stage = Stage::create();
  auto rr = RoundedRect::create(10, 20, 100, 40, 12);
  rr->setStrokeWidth(3);
  rr->setStrokeColor({0, 0, 0, 1});
  stage->insert(rr);
  auto pill = RoundedRect::create(0, 100, 30, 10, 50);  // radius beyond half the height: a pill
  stage->insert(pill);
  RecordingBackend backend;
  SceneRenderer().render(*stage, backend, {});
  const auto vs = backend.allVertices();
  ASSERT_FALSE(vs.empty());
  float left = 1e9f, right = -1e9f;
  for (const auto& v : vs) {
    // Tells the two shapes apart: the first ends at y = 60 and the pill starts at 100.
    if (v.y < 90) {
      EXPECT_TRUE(v.x >= 10 - 1e-4 && v.x <= 110 + 1e-4 && v.y >= 20 - 1e-4 && v.y <= 60 + 1e-4);
      // Nothing in the rounded-off corner.
      EXPECT_LE(std::hypot(std::max(0.f, 22 - v.x), std::max(0.f, 32 - v.y)), 12 + 1e-3);
    } else {
      EXPECT_TRUE(v.x >= -1e-4 && v.x <= 30 + 1e-4 && v.y >= 100 - 1e-4 && v.y <= 110 + 1e-4);
      left = std::min(left, v.x);
      right = std::max(right, v.x);
    }
  }
  // Cutting the oversized radius down must not shorten the pill: its round ends still touch both
  // sides of the box.
  EXPECT_NEAR(left, 0, 1e-4);
  EXPECT_NEAR(right, 30, 1e-4);
}

TEST(SceneRender, SubtreeDrawnInsideACallersFrame) {
  auto g = Group::create();
  g->insert(filled(0, 0, 10, 10, {1, 0, 0, 1}));
  g->setAlpha(0.5);
  RecordingBackend backend;
  SceneRenderer renderer;
  // The caller brings its own transform and alpha and owns the frame, so no "begin", "end" or
  // "collect" may appear in the log.
  renderer.renderTree(*g, backend, Affine{1, 0, 0, 1, 100, 0}, 0.5f);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"draw 0 4"}));
  EXPECT_EQ(backend.draws[0].vertices[0].x, 100);
  // The caller's 0.5 times the group's 0.5.
  EXPECT_TRUE(near(backend.draws[0].vertices[0].color, {1, 0, 0, 0.25f}));
}

TEST(SceneRender, TexturesAreHeldAcrossFramesUntilTheBackendsGenerationMoves) {
  auto stage = Stage::create();
  auto picture = Image::create("a.png", 10, 10);
  stage->insert(picture);
  auto label = Text::create("Hi", 0, 0, "", 10);
  stage->insert(label);
  RecordingBackend backend;
  backend.images["a.png"] = TextureInfo{7, 10, 10};
  // One renderer for all frames, since the textures it holds live in it; a new one for each frame
  // would ask again each time.
  SceneRenderer renderer;
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) renderer.render(*stage, backend, {});
  };
  frames(3);
  EXPECT_EQ(backend.imageRequests.size(), 1u);
  EXPECT_EQ(backend.textRequests.size(), 1u);
  backend.generation = 1;  // a texture was dropped somewhere
  frames(2);
  // Two frames, yet one new request each: the new generation is noticed once, and the textures are
  // held again after that.
  EXPECT_EQ(backend.imageRequests.size(), 2u);
  EXPECT_EQ(backend.textRequests.size(), 2u);
  label->setText("Ho");  // another text, another texture
  frames(1);
  ASSERT_EQ(backend.textRequests.size(), 3u);
  EXPECT_EQ(backend.textRequests.back().second, "Ho");
  // Fully transparent: not drawn, but asked for every frame, so the backend keeps it for a fade-in.
  picture->setAlpha(0);
  frames(2);
  // The frame with the new text asked nothing for the picture, so the count was still 2; the two
  // transparent frames bring it to 4.
  EXPECT_EQ(backend.imageRequests.size(), 4u);
}

TEST(SceneRender, VerticesAndClipsAreInTheBackendsTargetCoordinates) {
  auto stage = Stage::create();
  auto masked = Group::create();
  masked->setX(100);
  masked->setY(50);
  masked->setMask(Size{20, 10});
  stage->insert(masked);
  masked->insert(filled(-5, -5, 10, 10, {1, 0, 0, 1}));
  RecordingBackend backend;
  // The first four numbers are the scale, the last two the shift, so x becomes 2x + 120 and y
  // becomes 2y.
  backend.toTarget = Affine{2, 0, 0, 2, 120, 0};  // scale 2 with a bar of 120 pixels
  SceneRenderer().render(*stage, backend, {});
  // The mask of 20 × 10 around (100, 50) covers 90 to 110 and 45 to 55 in content, which gives 300
  // to 340 and 90 to 110 in the target.
  EXPECT_NE(std::find(backend.log.begin(), backend.log.end(), "clip 300,90,340,110"), backend.log.end());
  ASSERT_EQ(backend.draws.size(), 1u);
  float xMin = 1e9f, xMax = -1e9f;
  for (const Vertex& v : backend.draws[0].vertices) {
    xMin = std::min(xMin, v.x);
    xMax = std::max(xMax, v.x);
  }
  // The square covers 95 to 105 in content, and 2 × 95 + 120 = 310.
  EXPECT_EQ(xMin, 310);
  EXPECT_EQ(xMax, 330);
}

}  // namespace
}  // namespace platform
