/*
 * Hands out texture ids without loading anything and stores each batch as a self-contained copy.
 * An id is an index into the list of sources, which is how a batch gets back the name of what it
 * shows. beginFrame empties the current list, drawTriangles adds to it under the clip then set,
 * and endFrame moves it to the last frame. Queries follow the same switch, so they change lists at
 * those two calls.
 */
#include "platform/headless/recording_render_backend.hpp"

#include <algorithm>

#include "platform/fixed_text_measurer.hpp"

namespace platform {

namespace {

constexpr int kDefaultImagePixels = 64;

}  // namespace

Bounds RecordingRenderBackend::Draw::box() const {
  if (vertices.empty()) return {};
  // Starts from the first vertex, not from zero, so a shape away from the origin does not get a
  // box stretched to it.
  Bounds b{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
  for (const Vertex& v : vertices) {
    b.xMin = std::min<double>(b.xMin, v.x);
    b.yMin = std::min<double>(b.yMin, v.y);
    b.xMax = std::max<double>(b.xMax, v.x);
    b.yMax = std::max<double>(b.yMax, v.y);
  }
  return b;
}

float RecordingRenderBackend::Draw::alpha() const {
  std::uint8_t a = 0;
  for (const Vertex& v : vertices) a = std::max(a, v.color.a);
  return a / 255.0f;
}

std::optional<Bounds> RecordingRenderBackend::Draw::visibleBox() const {
  Bounds b = box();
  if (clip) {
    b = {std::max(b.xMin, clip->xMin), std::max(b.yMin, clip->yMin), std::min(b.xMax, clip->xMax),
         std::min(b.yMax, clip->yMax)};
  }
  // Strict comparisons make touching edges count as nothing: x from 0 to 10 under a clip from 10
  // to 20 leaves 10 to 10, hence nullopt.
  if (!(b.xMin < b.xMax && b.yMin < b.yMax)) return std::nullopt;
  return b;
}

void RecordingRenderBackend::setImageSize(const std::string& path, int pixelWidth, int pixelHeight) {
  sizes_[path] = {pixelWidth, pixelHeight};
  // Giving a size cancels an earlier setImageMissing; the reverse call keeps the size, but
  // imageTexture checks for missing first.
  missing_.erase(path);
}

void RecordingRenderBackend::setImageMissing(const std::string& path) { missing_.insert(path); }

std::vector<const RecordingRenderBackend::Draw*> RecordingRenderBackend::drawsOf(const std::string& source) const {
  std::vector<const Draw*> out;
  for (const Draw& d : draws()) {
    // Points into the stored list: a finished frame's pointers hold until the next endFrame, while
    // adding a batch mid-frame may move the list.
    if (d.source == source) out.push_back(&d);
  }
  return out;
}

TextureId RecordingRenderBackend::textureFor(const std::string& source) {
  requested_.insert(source);
  if (auto it = ids_.find(source); it != ids_.end()) return it->second;
  // Slot 0 is already taken by the empty source, so the first new source gets id 1.
  const auto id = static_cast<TextureId>(sources_.size());
  sources_.push_back(source);
  ids_.emplace(source, id);
  return id;
}

std::optional<TextureInfo> RecordingRenderBackend::imageTexture(const std::string& path, bool) {
  if (missing_.count(path) != 0) {
    // textureFor is not reached for a missing image, so the request is noted here and no id is
    // used up.
    requested_.insert(path);
    return std::nullopt;
  }
  const auto size = sizes_.find(path);
  const int w = size != sizes_.end() ? size->second.first : kDefaultImagePixels;
  const int h = size != sizes_.end() ? size->second.second : kDefaultImagePixels;
  return TextureInfo{textureFor(path), w, h};
}

std::optional<TextureInfo> RecordingRenderBackend::textTexture(const TextStyle& style, const std::string& text) {
  if (text.empty()) return std::nullopt;
  const Size size = FixedTextMeasurer::size(style, text);
  return TextureInfo{textureFor("text:" + text), static_cast<int>(size.width), static_cast<int>(size.height)};
}

void RecordingRenderBackend::beginFrame(Color clear) {
  clear_ = clear;
  clip_.reset();
  current_.clear();
  frameComplete_ = false;
}

void RecordingRenderBackend::drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                           const int* indices, int indexCount) {
  if (vertices == nullptr || vertexCount <= 0) return;
  Draw d;
  d.texture = texture;
  // An id that was never handed out gets the empty source, as id 0 does.
  d.source = texture < sources_.size() ? sources_[texture] : std::string();
  d.vertices.assign(vertices, vertices + vertexCount);
  if (indices != nullptr) {
    d.indices.assign(indices, indices + indexCount);
  } else {
    for (int i = 0; i < vertexCount; ++i) d.indices.push_back(i);
  }
  d.clip = clip_;
  current_.push_back(std::move(d));
}

void RecordingRenderBackend::endFrame() {
  lastFrame_ = std::move(current_);
  current_.clear();
  frameComplete_ = true;
  ++frames_;
}

}  // namespace platform
