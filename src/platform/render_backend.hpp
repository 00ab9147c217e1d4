#pragma once
// What the scene graph needs from a drawing backend. The backend says how content coordinates map onto its
// target (pixels for a window: letterbox scale and offset); the vertices and clip rectangles it is given are
// already in target coordinates. Textures are identified by small integers that the backend hands out; 0 is
// "no texture" (a plain coloured triangle).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/text_measurer.hpp"
#include "platform/types.hpp"

namespace platform {

using TextureId = std::uint32_t;

struct TextureInfo {
  TextureId id = 0;
  int pixelWidth = 0;  // size of the file actually loaded (the "@2" twin when that one was picked)
  int pixelHeight = 0;
};

// A colour as the GPU takes it: 8 bits per channel, not premultiplied.
struct VertexColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const VertexColor&, const VertexColor&) = default;
};

// Each channel clamped to [0, 1] (NaN as 0) and rounded to the nearest of 256 steps.
inline VertexColor toVertexColor(const Color& c) {
  const auto byte = [](float v) {
    return static_cast<std::uint8_t>(v > 0 ? (v < 1 ? v * 255.0f + 0.5f : 255.0f) : 0.0f);
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline Color toColor(const VertexColor& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Laid out as SDL's vertex (position, colour, texture coordinates), so a window backend hands batches over as
// they are.
struct Vertex {
  float x = 0, y = 0;  // target coordinates
  VertexColor color;   // multiplies the texel; alpha already includes the object's and its ancestors' alpha
  float u = 0, v = 0;  // texture coordinates in [0, 1]
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The texture of an image file below the resource root (path relative to it). With allowDoubleResolution the
  // backend picks the "@2" twin (suffix before the extension) at 2 or more device pixels per content unit when
  // that file exists; sprite sheets pass false, since their frame tables describe one exact file. nullopt when
  // no file can be loaded. Repeated calls return the cached texture.
  virtual std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution) = 0;
  // A texture holding `text` drawn in white (coloured through the vertices); cached by the backend.
  virtual std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text) = 0;
  // Drops textures that no display object has asked for or drawn with since the last call (called once per
  // drawn frame).
  virtual void collectUnusedTextures() = 0;
  [[nodiscard]] virtual std::int64_t textureMemoryBytes() const = 0;
  // Changes whenever an answer of imageTexture() or textTexture() given earlier may no longer hold (a texture
  // was dropped, the resolution changed). Whoever keeps a TextureInfo across frames asks again when it moved.
  [[nodiscard]] virtual std::uint64_t textureGeneration() const { return 0; }

  // Starts a frame; the target's size is read here, so contentToTarget() holds until the next beginFrame().
  virtual void beginFrame(Color clear) = 0;
  // Content coordinates -> target coordinates. Identity by default: the target is the content space.
  [[nodiscard]] virtual Affine contentToTarget() const { return {}; }
  // Clips further drawing to a target-space rectangle; nullopt removes the clip.
  virtual void setClip(const std::optional<Bounds>& targetRect) = 0;
  // Indices (3 per triangle) must lie in [0, vertexCount); with no indices the vertices are taken three by
  // three. A texture that is not (or no longer) the backend's draws nothing.
  virtual void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  virtual void endFrame() = 0;
};

}  // namespace platform
