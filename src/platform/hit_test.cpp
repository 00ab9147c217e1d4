#include "platform/hit_test.hpp"

namespace platform {

namespace {

// Objects not owned by a shared_ptr cannot be handed out and are never candidates themselves.
void add(const DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (auto strong = std::const_pointer_cast<DisplayObject>(object.weak_from_this().lock())) {
    out.push_back(std::move(strong));
  }
}

// Appends the candidates of `object`'s subtree, front to back; returns whether anything in it was hit.
bool collect(const DisplayObject& object, const Affine& parentWorld, Point content,
             std::vector<std::shared_ptr<DisplayObject>>& out) {
  const Group* group = object.asGroup();
  // An invisible object may still be hit itself, but hides its subtree.
  if (!object.isVisible() && (group || !object.isHitTestable())) return false;
  const Affine world = parentWorld * object.localTransform();
  if (world.a * world.d - world.b * world.c == 0) return false;  // collapsed to a line or a point
  if (group) {
    if (group->mask() && !group->maskContains(world.inverse().apply(content))) return false;
    bool hit = false;
    const auto& children = group->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) hit = collect(**it, world, content, out) || hit;
    if (hit) add(object, out);
    return hit;
  }
  if (!object.hitTestLocal(world.inverse().apply(content))) return false;
  add(object, out);
  return true;
}

}  // namespace

std::vector<std::shared_ptr<DisplayObject>> hitTest(const Group& root, Point content) {
  std::vector<std::shared_ptr<DisplayObject>> out;
  const Affine parentWorld = root.parent() ? root.parent()->contentTransform() : Affine{};
  collect(root, parentWorld, content, out);
  return out;
}

std::vector<std::shared_ptr<DisplayObject>> hitTestStage(const Stage& stage, Point content) {
  return stage.overlayActive() ? hitTest(stage.overlay(), content) : hitTest(stage, content);
}

}  // namespace platform
