/*
 * Collects mapped triangles in one vertex and one index list and hands them to the backend as a
 * single call. A draw call appends to the lists; a change of texture, clip or backend flushes them
 * first, because a batch carries one texture and is drawn under the clip and backend of that
 * moment. Texture requests go straight to the backend or are answered from the caller's cache.
 */
#include "platform/draw_batcher.hpp"

namespace platform {

namespace {

Vertex mapped(const Affine& m, double x, double y, VertexColor color, double u, double v) {
  return {static_cast<float>(m.a * x + m.c * y + m.tx), static_cast<float>(m.b * x + m.d * y + m.ty), color,
          static_cast<float>(u), static_cast<float>(v)};
}

}  // namespace

// Pending triangles are dropped: the backend may already be gone.
DrawBatcher::~DrawBatcher() = default;

void DrawBatcher::bind(RenderBackend* backend) {
  // Must come before the switch, since flush() sends to backend_. The previous backend must
  // therefore still be alive if triangles are pending.
  flush();
  backend_ = backend;
  generation_ = backend ? backend->textureGeneration() : 0;
  clip_.reset();
}

std::optional<TextureInfo> DrawBatcher::imageTexture(const std::string& path, bool allowDoubleResolution) {
  if (!backend_) return std::nullopt;
  return backend_->imageTexture(path, allowDoubleResolution);
}

std::optional<TextureInfo> DrawBatcher::imageTexture(const std::string& path, bool allowDoubleResolution,
                                                     CachedTexture& cache) {
  if (!backend_) return std::nullopt;
  // The cache does not record the path, so its owner must reset it when the path changes. A
  // nullopt answer is kept too: a file that failed is not tried again until the backend or
  // generation differs.
  if (!holds(cache)) cache = {backend_, generation_, backend_->imageTexture(path, allowDoubleResolution)};
  return cache.info;
}

std::optional<TextureInfo> DrawBatcher::textTexture(const TextStyle& style, const std::string& text) {
  if (!backend_) return std::nullopt;
  return backend_->textTexture(style, text);
}

std::optional<TextureInfo> DrawBatcher::textTexture(const TextStyle& style, const std::string& text,
                                                    CachedTexture& cache) {
  if (!backend_) return std::nullopt;
  // As with images, a changed style or text needs a reset of the cache first.
  if (!holds(cache)) cache = {backend_, generation_, backend_->textTexture(style, text)};
  return cache.info;
}

int DrawBatcher::reserve(TextureId texture, int vertexCount) {
  // Flush before batchTexture_ changes, or the pending triangles would go out with the new
  // texture. It also empties the list, so the base below is then 0.
  if (texture != batchTexture_ && !vertices_.empty()) flush();
  batchTexture_ = texture;
  const auto base = vertices_.size();
  // Growing may move the vertices, so callers take their pointer after this call.
  vertices_.resize(base + static_cast<std::size_t>(vertexCount));
  return static_cast<int>(base);
}

void DrawBatcher::drawQuad(const TextureInfo& texture, const Bounds& r, const Bounds& uv, const Affine& world,
                           Color color) {
  // The most drawn shape: its vertices are appended as they are computed, not default-made and then written.
  if (texture.id != batchTexture_ && !vertices_.empty()) flush();
  batchTexture_ = texture.id;
  const int base = static_cast<int>(vertices_.size());
  const VertexColor c = toVertexColor(color);
  vertices_.push_back(mapped(world, r.xMin, r.yMin, c, uv.xMin, uv.yMin));
  vertices_.push_back(mapped(world, r.xMax, r.yMin, c, uv.xMax, uv.yMin));
  vertices_.push_back(mapped(world, r.xMax, r.yMax, c, uv.xMax, uv.yMax));
  vertices_.push_back(mapped(world, r.xMin, r.yMax, c, uv.xMin, uv.yMax));
  // Two triangles share the diagonal from the first to the third corner: base 8 gives 8, 9, 10 and
  // 8, 10, 11.
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
}

void DrawBatcher::drawColoredTriangles(const Point* localVertices, int vertexCount, const int* indices,
                                       int indexCount, const Affine& world, Color color) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Texture 0 stands for untextured, so shapes of different colours still share a batch.
  const int base = reserve(0, vertexCount);
  const VertexColor c = toVertexColor(color);
  Vertex* v = vertices_.data() + base;
  for (int i = 0; i < vertexCount; ++i) v[i] = mapped(world, localVertices[i].x, localVertices[i].y, c, 0, 0);
  // The caller's indices start at 0 for each shape: index 2 on base 4 becomes 6.
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void DrawBatcher::drawTriangles(TextureId texture, const Vertex* localVertices, int vertexCount,
                                const int* indices, int indexCount, const Affine& world) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  const int base = reserve(texture, vertexCount);
  Vertex* v = vertices_.data() + base;
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& l = localVertices[i];
    v[i] = mapped(world, l.x, l.y, l.color, l.u, l.v);
  }
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void DrawBatcher::setClip(const std::optional<Bounds>& targetRect) {
  if (targetRect == clip_) return;
  // Pending triangles were drawn under the old clip, so they leave before the backend learns the
  // new one.
  flush();
  clip_ = targetRect;
  if (backend_) backend_->setClip(clip_);
}

void DrawBatcher::flush() {
  if (vertices_.empty()) return;
  if (backend_) {
    backend_->drawTriangles(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                            static_cast<int>(indices_.size()));
  }
  // Reached without a backend as well: the pending triangles are then dropped. Clearing keeps the
  // capacity for the next batch.
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
