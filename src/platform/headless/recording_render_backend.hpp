#pragma once
// A render backend that draws nothing and keeps what it was asked to draw in the last frame: each batch with
// its texture's source (image path or text), its vertices (content coordinates: the target is the content
// space) with their colours and alpha, and the clip rectangle in force. Tests check masks and fades with it.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render_backend.hpp"

namespace platform {

class RecordingRenderBackend final : public RenderBackend {
 public:
  struct Draw {
    TextureId texture = 0;
    std::string source;  // the image path, "text:" and the text, or "" for plain triangles
    std::vector<Vertex> vertices;
    std::vector<int> indices;          // 3 per triangle; filled in when the batch came without indices
    std::optional<Bounds> clip;        // the clip rectangle the batch was drawn under
    [[nodiscard]] Bounds box() const;  // the vertices' bounding box
    // The highest vertex alpha in [0, 1] (8-bit steps).
    [[nodiscard]] float alpha() const;
    // The box cut by the clip: what can show; nullopt when nothing can.
    [[nodiscard]] std::optional<Bounds> visibleBox() const;
  };

  // Every image path gives a texture of `pixelWidth` × `pixelHeight` pixels unless set missing or sized here.
  void setImageSize(const std::string& path, int pixelWidth, int pixelHeight);
  void setImageMissing(const std::string& path);

  // The batches of the frame last ended; while a frame is being drawn, those it has drawn so far.
  [[nodiscard]] const std::vector<Draw>& draws() const { return frameComplete_ ? lastFrame_ : current_; }
  // The batches of one source, in drawing order.
  [[nodiscard]] std::vector<const Draw*> drawsOf(const std::string& source) const;
  [[nodiscard]] int frames() const { return frames_; }
  [[nodiscard]] const Color& clearColor() const { return clear_; }
  // Image paths and texts asked for since the start (each once).
  [[nodiscard]] const std::set<std::string>& requested() const { return requested_; }

  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution) override;
  std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text) override;
  void collectUnusedTextures() override {}
  [[nodiscard]] std::int64_t textureMemoryBytes() const override { return 0; }
  void beginFrame(Color clear) override;
  void setClip(const std::optional<Bounds>& targetRect) override { clip_ = targetRect; }
  void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void endFrame() override;

 private:
  TextureId textureFor(const std::string& source);

  std::map<std::string, std::pair<int, int>> sizes_;
  std::set<std::string> missing_;
  std::set<std::string> requested_;
  std::map<std::string, TextureId> ids_;
  std::vector<std::string> sources_{""};  // by texture id; 0 is no texture
  std::optional<Bounds> clip_;
  Color clear_;
  std::vector<Draw> current_, lastFrame_;
  bool frameComplete_ = false;
  int frames_ = 0;
};

}  // namespace platform
