/*
 * Gathers world-transformed triangles into one batch and hands it to the backend when the texture
 * or the clip changes, which keeps the drawing order. The draw calls only append to vertices_ and
 * indices_, so the last batch of a frame reaches the backend only through a final flush().
 */
#include "platform/render_context.hpp"

namespace platform {

// Pending triangles are dropped: the backend may already be gone.
RenderContext::~RenderContext() = default;

// Pending triangles go to the old backend, which must still be alive here. The new one is not told
// about the clip: it is taken to start without one, and setClip(nullopt) right after this does
// nothing.
void RenderContext::bind(RenderBackend* backend) {
  flush();
  backend_ = backend;
  clip_.reset();
}

std::optional<TextureInfo> RenderContext::imageTexture(const std::string& path, bool allowDoubleResolution) {
  if (!backend_) return std::nullopt;
  return backend_->imageTexture(path, allowDoubleResolution);
}

std::optional<TextureInfo> RenderContext::textTexture(const TextStyle& style, const std::string& text) {
  if (!backend_) return std::nullopt;
  return backend_->textTexture(style, text);
}

// Must run before a caller takes its base index, because a flush empties vertices_ and numbering
// starts again at 0.
void RenderContext::prepare(TextureId texture) {
  if (texture != batchTexture_ && !vertices_.empty()) flush();
  batchTexture_ = texture;
}

void RenderContext::drawQuad(const TextureInfo& texture, const Bounds& r, const Bounds& uv, const Affine& world,
                             Color color) {
  prepare(texture.id);
  const int base = static_cast<int>(vertices_.size());
  const auto put = [&](double x, double y, double u, double v) {
    const Point p = world.apply({x, y});
    vertices_.push_back(
        {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(u), static_cast<float>(v), color});
  };
  put(r.xMin, r.yMin, uv.xMin, uv.yMin);
  put(r.xMax, r.yMin, uv.xMax, uv.yMin);
  put(r.xMax, r.yMax, uv.xMax, uv.yMax);
  put(r.xMin, r.yMax, uv.xMin, uv.yMax);
  // Two triangles share the diagonal from the first corner to the third. The second quad of a
  // batch has base 4 and adds 4, 5, 6 and 4, 6, 7.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderContext::drawColoredTriangles(const Point* localVertices, int vertexCount, const int* indices,
                                         int indexCount, const Affine& world, Color color) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  prepare(0);
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    const Point p = world.apply(localVertices[i]);
    vertices_.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, color});
  }
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void RenderContext::drawTriangles(TextureId texture, const Vertex* localVertices, int vertexCount,
                                  const int* indices, int indexCount, const Affine& world) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  prepare(texture);
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    Vertex v = localVertices[i];
    const Point p = world.apply({v.x, v.y});
    v.x = static_cast<float>(p.x);
    v.y = static_cast<float>(p.y);
    vertices_.push_back(v);
  }
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void RenderContext::setClip(const std::optional<Bounds>& contentRect) {
  if (contentRect == clip_) return;
  // What is already batched was drawn under the old clip, so it has to go out before the backend
  // learns the new one.
  flush();
  clip_ = contentRect;
  if (backend_) backend_->setClip(clip_);
}

// Without a backend the batch is still cleared, so it cannot grow from frame to frame.
void RenderContext::flush() {
  if (vertices_.empty()) return;
  if (backend_) {
    backend_->drawTriangles(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                            static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
