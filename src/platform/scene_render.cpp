/*
 * Walks the display tree depth first, handing each visible object its combined transform and
 * alpha, and narrows the clip while it is below a masked group. The context is bound only for the
 * length of a call; the clip is removed and pending triangles are flushed before it is let go.
 */
#include "platform/scene_render.hpp"

#include <algorithm>

namespace platform {

namespace {

// The axis-aligned box around the mapped corners, so a rotated rectangle gives more than itself: a
// 10 by 10 square turned by 45 degrees gives a box about 14.1 wide and high.
Bounds contentBox(const Bounds& local, const Affine& world) {
  const Point p[4] = {world.apply({local.xMin, local.yMin}), world.apply({local.xMax, local.yMin}),
                      world.apply({local.xMin, local.yMax}), world.apply({local.xMax, local.yMax})};
  Bounds b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const Point& q : p) {
    b.xMin = std::min(b.xMin, q.x);
    b.yMin = std::min(b.yMin, q.y);
    b.xMax = std::max(b.xMax, q.x);
    b.yMax = std::max(b.yMax, q.y);
  }
  return b;
}

}  // namespace

void SceneRenderer::render(Stage& stage, RenderBackend& backend, Color clear) {
  context_.bind(&backend);
  backend.beginFrame(clear);
  draw(stage, {}, 1);
  draw(stage.overlay(), {}, 1);
  context_.setClip(std::nullopt);
  // Has to come before endFrame(), or the last batch would miss the frame.
  context_.flush();
  backend.endFrame();
  backend.collectUnusedTextures();
  context_.bind(nullptr);
}

void SceneRenderer::renderTree(const DisplayObject& root, RenderBackend& backend, const Affine& parentWorld,
                               float parentAlpha) {
  context_.bind(&backend);
  draw(root, parentWorld, parentAlpha);
  context_.setClip(std::nullopt);
  context_.flush();
  context_.bind(nullptr);
}

void SceneRenderer::draw(const DisplayObject& object, const Affine& parentWorld, float parentAlpha) {
  if (!object.isVisible()) return;
  const Affine world = parentWorld * object.localTransform();
  const float alpha = parentAlpha * static_cast<float>(object.alpha());
  // A group's own drawing comes before its mask is set, so the mask clips only the children.
  object.render(context_, world, alpha);
  const Group* group = object.asGroup();
  if (!group || group->numChildren() == 0) return;
  const auto mask = group->maskRect();
  const std::optional<Bounds> outer = context_.clip();
  if (mask) {
    Bounds clip = contentBox(*mask, world);
    if (outer) {
      clip = {std::max(clip.xMin, outer->xMin), std::max(clip.yMin, outer->yMin), std::min(clip.xMax, outer->xMax),
              std::min(clip.yMax, outer->yMax)};
    }
    // Nothing of the subtree can show; an empty clip is not sent, since backends may read it as "no clip".
    if (!(clip.xMin < clip.xMax && clip.yMin < clip.yMax)) return;
    context_.setClip(clip);
  }
  for (const auto& child : group->children()) draw(*child, world, alpha);
  if (mask) context_.setClip(outer);
}

void renderScene(Stage& stage, RenderBackend& backend, Color clear) {
  // One renderer per thread, kept so that its buffers are reused from frame to frame.
  thread_local SceneRenderer renderer;
  renderer.render(stage, backend, clear);
}

}  // namespace platform
