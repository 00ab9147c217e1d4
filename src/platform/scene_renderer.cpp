/*
 * Draws the display tree in the backend's target coordinates: contentToTarget() goes in at the
 * root and draw() multiplies each object's transform onto it, so the clips it computes from masks
 * are in target coordinates too. The batcher is bound to the backend only during a call.
 */
#include "platform/scene_renderer.hpp"

#include <algorithm>

namespace platform {

void SceneRenderer::render(Stage& stage, RenderBackend& backend, Color clear) {
  backend.beginFrame(clear);
  batcher_.bind(&backend);
  const Affine toTarget = backend.contentToTarget();
  draw(stage, toTarget, 1);
  draw(stage.overlay(), toTarget, 1);
  batcher_.setClip(std::nullopt);
  batcher_.flush();
  backend.endFrame();
  backend.collectUnusedTextures();
  batcher_.bind(nullptr);
}

void SceneRenderer::renderTree(const DisplayObject& root, RenderBackend& backend, const Affine& parentWorld,
                               float parentAlpha) {
  batcher_.bind(&backend);
  // Applied right to left: parentWorld first, then the mapping to the target.
  draw(root, backend.contentToTarget() * parentWorld, parentAlpha);
  batcher_.setClip(std::nullopt);
  batcher_.flush();
  batcher_.bind(nullptr);
}

void SceneRenderer::draw(const DisplayObject& object, const Affine& parentWorld, float parentAlpha) {
  if (!object.isVisible()) return;
  const Affine world = parentWorld * object.localTransform();
  const float alpha = parentAlpha * static_cast<float>(object.alpha());
  object.render(batcher_, world, alpha);
  const Group* group = object.asGroup();
  if (!group || group->numChildren() == 0) return;
  const auto mask = group->maskRect();
  // A copy, as setClip() below replaces the clip and the outer one has to be restored for the
  // siblings that follow.
  const std::optional<Bounds> outer = batcher_.clip();
  if (mask) {
    Bounds clip = world.mapBox(*mask);
    if (outer) {
      // With an outer clip from x 0 to 100 and a mask from 80 to 140, the children show from 80 to
      // 100.
      clip = {std::max(clip.xMin, outer->xMin), std::max(clip.yMin, outer->yMin), std::min(clip.xMax, outer->xMax),
              std::min(clip.yMax, outer->yMax)};
    }
    // Nothing of the subtree can show; an empty clip is not sent, since backends may read it as "no clip".
    if (!(clip.xMin < clip.xMax && clip.yMin < clip.yMax)) return;
    batcher_.setClip(clip);
  }
  for (const auto& child : group->children()) draw(*child, world, alpha);
  if (mask) batcher_.setClip(outer);
}

}  // namespace platform
