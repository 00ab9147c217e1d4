#pragma once
// What a display object's render() draws through. It batches consecutive triangles that share a texture and a
// clip into one backend call, writes each vertex once, in the backend's target coordinates and colour form,
// and keeps its buffers from frame to frame, so a steady scene allocates nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render_backend.hpp"
#include "platform/types.hpp"

namespace platform {

// A texture answer a display object keeps from frame to frame, so that it is not looked up by name each frame.
// It holds while it came from the same backend in the same texture generation.
struct CachedTexture {
  const RenderBackend* backend = nullptr;
  std::uint64_t generation = 0;
  std::optional<TextureInfo> info;  // nullopt: the backend could not make it
  void reset() { backend = nullptr; }
};

class DrawBatcher final {
 public:
  DrawBatcher() = default;
  explicit DrawBatcher(RenderBackend& backend) { bind(&backend); }
  ~DrawBatcher();
  DrawBatcher(const DrawBatcher&) = delete;
  DrawBatcher& operator=(const DrawBatcher&) = delete;

  // Sends what is pending to the previous backend and draws to `backend` from now on. Bound after the
  // backend's beginFrame(), so that the texture generation read here holds for the frame.
  void bind(RenderBackend* backend);
  [[nodiscard]] RenderBackend* backend() const { return backend_; }

  // The backend's textures (nullopt when the file or the text cannot be made; nothing is drawn then). The
  // forms with a cache answer from it while it holds.
  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution = true);
  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution,
                                          CachedTexture& cache);
  std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text);
  std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text, CachedTexture& cache);

  // A textured rectangle: `localRect` in the object's coordinates mapped by `world` (local -> target), `uv` the
  // texture region (u along x, v along y). `color` is final: the caller has multiplied the object's alpha in.
  void drawQuad(const TextureInfo& texture, const Bounds& localRect, const Bounds& uv, const Affine& world,
                Color color);
  // Untextured triangles of one colour; vertices in local coordinates, indices into them.
  void drawColoredTriangles(const Point* localVertices, int vertexCount, const int* indices, int indexCount,
                            const Affine& world, Color color);
  // Triangles with their own texture coordinates and colours; vertex x/y are local and mapped by `world`.
  void drawTriangles(TextureId texture, const Vertex* localVertices, int vertexCount, const int* indices,
                     int indexCount, const Affine& world);

  // Clips what follows (target coordinates); nullopt removes the clip. Pending triangles go out first.
  void setClip(const std::optional<Bounds>& targetRect);
  [[nodiscard]] const std::optional<Bounds>& clip() const { return clip_; }
  // Sends pending triangles to the backend.
  void flush();

  // Scratch space for tessellation, reused across calls; valid until the next call that uses it.
  std::vector<Point>& scratchPoints() { return scratchPoints_; }
  std::vector<int>& scratchIndices() { return scratchIndices_; }

 private:
  // Room for `vertexCount` more vertices of `texture`'s batch; returns the index of the first.
  int reserve(TextureId texture, int vertexCount);
  [[nodiscard]] bool holds(const CachedTexture& cache) const {
    return cache.backend == backend_ && cache.generation == generation_;
  }

  RenderBackend* backend_ = nullptr;
  std::uint64_t generation_ = 0;
  std::optional<Bounds> clip_;
  TextureId batchTexture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Point> scratchPoints_;
  std::vector<int> scratchIndices_;
};

}  // namespace platform
