#pragma once
// What a display object's render() draws through. It batches consecutive triangles that share a texture and a
// clip into one backend call and keeps its buffers from frame to frame, so a steady scene allocates nothing.
#include <optional>
#include <string>
#include <vector>

#include "platform/render.hpp"
#include "platform/types.hpp"

namespace platform {

class RenderContext final {
 public:
  RenderContext() = default;
  explicit RenderContext(RenderBackend& backend) : backend_(&backend) {}
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Sends what is pending to the previous backend and draws to `backend` from now on.
  void bind(RenderBackend* backend);
  [[nodiscard]] RenderBackend* backend() const { return backend_; }

  // The backend's textures (nullopt when the file or the text cannot be made; nothing is drawn then).
  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution = true);
  std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text);

  // A textured rectangle: `localRect` in the object's coordinates mapped by `world`, `uv` the texture region
  // (u along x, v along y). `color` is final: the caller has multiplied the object's alpha in.
  void drawQuad(const TextureInfo& texture, const Bounds& localRect, const Bounds& uv, const Affine& world,
                Color color);
  // Untextured triangles of one colour; vertices in local coordinates, indices into them.
  void drawColoredTriangles(const Point* localVertices, int vertexCount, const int* indices, int indexCount,
                            const Affine& world, Color color);
  // Triangles with their own texture coordinates and colours; vertex x/y are local and mapped by `world`.
  void drawTriangles(TextureId texture, const Vertex* localVertices, int vertexCount, const int* indices,
                     int indexCount, const Affine& world);

  // Clips what follows (content coordinates); nullopt removes the clip. Pending triangles go out first.
  void setClip(const std::optional<Bounds>& contentRect);
  [[nodiscard]] const std::optional<Bounds>& clip() const { return clip_; }
  // Sends pending triangles to the backend.
  void flush();

  // Scratch space for tessellation, reused across calls; valid until the next call that uses it.
  std::vector<Point>& scratchPoints() { return scratchPoints_; }
  std::vector<int>& scratchIndices() { return scratchIndices_; }

 private:
  void prepare(TextureId texture);

  RenderBackend* backend_ = nullptr;
  std::optional<Bounds> clip_;
  TextureId batchTexture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Point> scratchPoints_;
  std::vector<int> scratchIndices_;
};

}  // namespace platform
