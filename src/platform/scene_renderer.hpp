#pragma once
// The drawing traversal of the scene graph. It keeps its batcher's buffers between frames; the platform owns
// the one the frame loop draws with.
#include "platform/display.hpp"
#include "platform/draw_batcher.hpp"

namespace platform {

class SceneRenderer final {
 public:
  // Draws one frame of `stage` (then its overlay) to `backend`: children in insertion order, later on top;
  // invisible objects and their subtrees skipped; alpha multiplied down the tree; masks clip their subtree
  // (nested masks intersect). Ends with the backend's collectUnusedTextures().
  void render(Stage& stage, RenderBackend& backend, Color clear);
  // Draws one subtree within a frame the caller has begun; `parentWorld` maps the root's parent space to
  // content coordinates.
  void renderTree(const DisplayObject& root, RenderBackend& backend, const Affine& parentWorld = {},
                  float parentAlpha = 1);

 private:
  // `parentWorld` maps the parent's space to the backend's target coordinates.
  void draw(const DisplayObject& object, const Affine& parentWorld, float parentAlpha);

  DrawBatcher batcher_;
};

}  // namespace platform
