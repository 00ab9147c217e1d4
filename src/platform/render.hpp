#pragma once
// What the scene graph needs from a drawing backend. Coordinates given to the backend are content units; the
// backend maps them to pixels (letterbox scale and offset). Textures are identified by small integers that
// the backend hands out; 0 is "no texture" (a plain coloured triangle).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/types.hpp"

namespace platform {

using TextureId = std::uint32_t;

struct TextureInfo {
  TextureId id = 0;
  int pixelWidth = 0;  // size of the file actually loaded (the "@2" twin when that one was picked)
  int pixelHeight = 0;
};

struct Vertex {
  float x = 0, y = 0;  // content units
  float u = 0, v = 0;  // texture coordinates in [0, 1]
  Color color;         // multiplies the texel; alpha already includes the object's and its ancestors' alpha
};

struct TextStyle {
  std::string font;  // a font name from the display configuration's font table, or "" for the system font
  double size = 12;
};

// Measures text as it will be drawn. The headless backend uses fixed metrics so that tests are exact.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Size measure(const TextStyle& style, const std::string& text) = 0;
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
  // Drops textures that no display object has asked for since the last call (called once per drawn frame).
  virtual void collectUnusedTextures() = 0;
  virtual std::int64_t textureMemoryBytes() const = 0;

  virtual void beginFrame(Color clear) = 0;
  // Clips further drawing to a content-space rectangle; nullopt removes the clip.
  virtual void setClip(const std::optional<Bounds>& contentRect) = 0;
  virtual void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  virtual void endFrame() = 0;
};

}  // namespace platform
