#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/display_metrics.hpp"
#include "platform/sdl/sdl_font_cache.hpp"
#include "platform/sdl/sdl_subsystem.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/viewport.hpp"

namespace platform {
namespace {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// While one lives, threads started by this thread run off the processor this thread is on; at its end this
// thread may run anywhere again, as before. The renderer is made under one: a software GL draws on a thread for
// every processor it may use, and the main thread, whose work every frame waits on, would otherwise share its
// processor with one of them and find its caches emptied by the rasterising each frame (about an eighth of its
// time a frame). With fewer than three processors everything stays as it is.
class ThreadsStartedApart {
 public:
  ThreadsStartedApart() {
#ifdef __linux__
    if (sched_getaffinity(0, sizeof mask_, &mask_) != 0 || CPU_COUNT(&mask_) < 3) return;
    const int own = sched_getcpu();
    if (own < 0 || own >= CPU_SETSIZE || !CPU_ISSET(own, &mask_)) return;
    cpu_set_t others = mask_;
    CPU_CLR(own, &others);
    apart_ = sched_setaffinity(0, sizeof others, &others) == 0;
#endif
  }
  ~ThreadsStartedApart() {
#ifdef __linux__
    if (apart_) sched_setaffinity(0, sizeof mask_, &mask_);
#endif
  }
  ThreadsStartedApart(const ThreadsStartedApart&) = delete;
  ThreadsStartedApart& operator=(const ThreadsStartedApart&) = delete;

 private:
#ifdef __linux__
  cpu_set_t mask_{};
#endif
  bool apart_ = false;
};

// Everything the window and its backends share; the last owner closes it (renderer before window before the
// libraries).
class SdlRenderBackend;

struct Video {
  SdlSubsystem video{SDL_INIT_VIDEO};
  TtfSession ttf;
  WindowPtr window;
  RendererPtr renderer;
  bool vsync = false;
  std::string rendererName;
  std::shared_ptr<SdlFontCache> fonts;  // of the resource root the backends were made for last
  // Unchanged frames: when skipping is on, a frame whose drawing is the same as the one in the renderer is not
  // sent again; `frameDrawn` says whether the last frame was. `recorder` is the backend that draws (the last
  // made), which can put the frame last sent back into the renderer (a screenshot of a skipped frame).
  bool skipUnchanged = false;
  bool frameDrawn = true;
  bool redrawDue = true;  // the renderer's picture no longer stands (exposed, resized, read back)
  class SdlRenderBackend* recorder = nullptr;

  std::shared_ptr<SdlFontCache> fontsFor(const std::filesystem::path& resourceDir) {
    if (!fonts || fonts->resourceDir() != resourceDir) fonts = std::make_shared<SdlFontCache>(resourceDir);
    return fonts;
  }

  [[nodiscard]] Size outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
  }
};

// A drawn texture is kept while something asks for it or draws with it; this many collections (frames at the
// game's 60 fps, so about three seconds) without use drop it.
constexpr std::uint64_t kUnusedFramesBeforeEviction = 180;
// Screens passed through in quick succession would otherwise each leave their pictures behind for those three
// seconds (with "@2" images, several megabytes a screen). Above this many bytes, textures unused for a sixth of
// a second go sooner, the longest unused first, until the rest fit; what was used since is never dropped for
// room. A run's screen alone draws about twenty megabytes, so while it plays nothing idle lingers.
constexpr std::int64_t kTextureBudgetBytes = std::int64_t{16} << 20;
constexpr std::uint64_t kUnusedFramesBeforeEvictionForRoom = 10;
// A new texture that would not fit the budget displaces at once what was neither drawn nor asked for in this
// frame or the one before: the screens just left, which would otherwise stay beside the next one as it loads.
constexpr std::uint64_t kUnusedFramesBeforeEvictionForNew = 1;
// A picture in a format the renderer does not take is converted this many bytes of rows at a time.
constexpr int kConversionBandBytes = 256 << 10;

std::string doubleResolutionTwin(const std::string& path, const std::string& suffix) {
  const std::filesystem::path p(path);
  auto twin = p.parent_path() / (p.stem().string() + suffix + p.extension().string());
  return twin.generic_string();
}

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord) &&
                  sizeof(VertexColor) == sizeof(SDL_Color),
              "vertices are handed to SDL as they are");

class SdlRenderBackend final : public RenderBackend {
 public:
  // `followOutput`: the backend owns `viewport` and resizes it to the renderer's output itself (a backend used
  // without a frame loop); otherwise the frame loop tells the shared viewport.
  SdlRenderBackend(std::shared_ptr<Video> video, std::filesystem::path resourceDir,
                   std::shared_ptr<const Viewport> viewport, std::shared_ptr<Viewport> ownViewport)
      : video_(std::move(video)),
        renderer_(video_->renderer.get()),
        resourceDir_(std::move(resourceDir)),
        fonts_(video_->fontsFor(resourceDir_)),
        viewport_(std::move(viewport)),
        ownViewport_(std::move(ownViewport)) {
    followViewport();
    video_->recorder = this;
    video_->redrawDue = true;
  }
  ~SdlRenderBackend() override {
    if (video_->recorder == this) video_->recorder = nullptr;
    textures_.clear();  // while the renderer is still alive (video_ goes last)
  }
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  std::optional<TextureInfo> imageTexture(const std::string& path, bool allowDoubleResolution) override {
    const bool twin = allowDoubleResolution && doubleResolution_;
    auto& lookups = imageLookups_[twin ? 1 : 0];
    if (auto it = lookups.find(path); it != lookups.end()) return use(it->second);
    auto& failed = failedImages_[twin ? 1 : 0];
    if (failed.count(path) != 0) return std::nullopt;

    std::string file = path;
    if (twin) {
      std::error_code ec;
      const std::string candidate = doubleResolutionTwin(path, viewport_->config().imageSuffix);
      if (std::filesystem::is_regular_file(resourceDir_ / candidate, ec)) file = candidate;
    }
    makeRoom(0, kUnusedFramesBeforeEvictionForNew);  // before the decoded copy joins the textures
    SurfacePtr surface(IMG_Load((resourceDir_ / file).string().c_str()));
    if (!surface) {
      std::fprintf(stderr, "image: cannot load \"%s\": %s\n", file.c_str(), IMG_GetError());
      failed.insert(path);
      return std::nullopt;
    }
    auto id = addTexture(std::move(surface), path, lookups);
    if (!id) {
      failed.insert(path);
      return std::nullopt;
    }
    return use(*id);
  }

  std::optional<TextureInfo> textTexture(const TextStyle& style, const std::string& text) override {
    if (text.empty()) return std::nullopt;
    const int pixelSize = fontPixelSize(style.size, metrics_.scale);
    std::string key = style.font;
    key.append("\n").append(std::to_string(pixelSize)).append("\n").append(text);
    if (auto it = textLookups_.find(key); it != textLookups_.end()) return use(it->second);

    TTF_Font* font = fonts_->font(style.font, pixelSize);
    if (font == nullptr) return std::nullopt;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return std::nullopt;
    auto id = addTexture(std::move(surface), key, textLookups_);
    if (!id) return std::nullopt;
    return use(*id);
  }

  // The textures are looked through only when one of them can have been unused long enough: a frame's drawing
  // then touches its own textures alone.
  void collectUnusedTextures() override {
    ++frame_;
    if (frame_ - oldestUse_ > kUnusedFramesBeforeEviction) {
      for (auto it = textures_.begin(); it != textures_.end();) {
        it = frame_ - it->second.lastUsed > kUnusedFramesBeforeEviction ? drop(it) : std::next(it);
      }
      noteOldestUse();
    }
    makeRoom(0, kUnusedFramesBeforeEvictionForRoom);
  }

  std::int64_t textureMemoryBytes() const override { return memoryBytes_; }
  std::uint64_t textureGeneration() const override { return generation_; }

  // A frame is recorded as it is drawn and sent to the renderer at its end, unless it is the very frame the
  // renderer holds already (with skipping on): a still screen then costs its recording alone.
  void beginFrame(Color clear) override {
    if (ownViewport_) {
      const Size out = video_->outputSize();
      ownViewport_->resize(out.width, out.height);
    }
    followViewport();
    drawing_.ops.clear();
    drawing_.vertices.clear();
    drawing_.indices.clear();
    drawing_.clear = toVertexColor(clear);
    drawing_.revision = *seenRevision_;
    drawing_.width = metrics_.pixelWidth;
    drawing_.height = metrics_.pixelHeight;
    setClip(std::nullopt);
  }

  Affine contentToTarget() const override { return toTarget_; }

  // Every clip lies within the visible screen; none is the visible screen itself.
  void setClip(const std::optional<Bounds>& targetRect) override {
    SDL_Rect r = shown_;
    if (targetRect) {
      const SDL_Rect asked = toPixels(*targetRect);
      if (SDL_IntersectRect(&asked, &shown_, &r) == SDL_FALSE) r = SDL_Rect{0, 0, 0, 0};
    }
    // A clip of no pixels: what follows cannot show, so it is not sent at all.
    clippedOut_ = r.w <= 0 || r.h <= 0;
    if (!clippedOut_) drawing_.ops.push_back(Op{0, r.x, r.y, r.w, r.h, 0, 0, 0});
  }

  void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    if (clippedOut_ || vertices == nullptr || vertexCount <= 0) return;
    if (texture != 0) {
      auto it = textures_.find(texture);
      if (it == textures_.end()) return;  // dropped or never made: nothing to draw with
      it->second.lastUsed = frame_;
    }
    if (indices != nullptr) {
      if (indexCount <= 0 || indexCount % 3 != 0) return;
      for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) return;  // SDL would reject the whole batch
      }
    } else if (vertexCount % 3 != 0) {
      return;
    }
    drawing_.ops.push_back(Op{texture, 0, 0, 0, 0, static_cast<int>(drawing_.vertices.size()), vertexCount,
                              indices != nullptr ? indexCount : 0});
    drawing_.vertices.insert(drawing_.vertices.end(), vertices, vertices + vertexCount);
    if (indices != nullptr) drawing_.indices.insert(drawing_.indices.end(), indices, indices + indexCount);
  }

  void endFrame() override {
    if (video_->skipUnchanged && !video_->redrawDue && drawing_ == sent_) {
      video_->frameDrawn = false;
      return;
    }
    send(drawing_);
    std::swap(drawing_, sent_);
    video_->frameDrawn = true;
    video_->redrawDue = false;
  }

  // Puts the frame sent last back into the renderer (its picture may be gone after a present).
  void resend() { send(sent_); }

 private:
  // A clip (texture 0 and no vertices: the rectangle) or a batch of triangles.
  struct Op {
    TextureId texture;
    int x, y, w, h;
    int firstVertex, vertexCount, indexCount;  // indices follow in the frame's index list, in op order
    friend bool operator==(const Op&, const Op&) = default;
  };
  struct Frame {
    VertexColor clear;
    std::uint64_t revision = ~std::uint64_t{0};
    double width = 0, height = 0;
    std::vector<Op> ops;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    friend bool operator==(const Frame& a, const Frame& b) {
      return a.clear == b.clear && a.revision == b.revision && a.width == b.width && a.height == b.height &&
             a.ops == b.ops && a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
             (a.vertices.empty() ||
              std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
    }
  };

  void send(const Frame& f) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Cleared with the clear colour, then the bars beside the content area painted black: a clear costs far
    // less than filling the content area. Drawing is clipped to the visible screen, so beyond it they stay dark.
    SDL_SetRenderDrawColor(renderer_, f.clear.r, f.clear.g, f.clear.b, 255);
    SDL_RenderClear(renderer_);
    const DisplayConfig& config = viewport_->config();
    const SDL_Rect content = toPixels(toTarget_.mapBox({0, 0, config.contentWidth, config.contentHeight}));
    const int w = metrics_.pixelWidth, h = metrics_.pixelHeight;
    const SDL_Rect bars[4] = {{0, 0, content.x, h},
                              {content.x + content.w, 0, w - content.x - content.w, h},
                              {0, 0, w, content.y},
                              {0, content.y + content.h, w, h - content.y - content.h}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int index = 0;
    for (const Op& op : f.ops) {
      if (op.vertexCount == 0) {
        const SDL_Rect r{op.x, op.y, op.w, op.h};
        SDL_RenderSetClipRect(renderer_, &r);
        continue;
      }
      const int* indices = op.indexCount > 0 ? f.indices.data() + index : nullptr;
      index += op.indexCount;
      SDL_Texture* sdlTexture = nullptr;
      if (op.texture != 0) {
        auto it = textures_.find(op.texture);
        if (it == textures_.end()) continue;  // dropped since (a frame sent again later)
        sdlTexture = it->second.texture.get();
      }
      // The one copy SDL makes of its own; the vertices are in its layout already.
      const Vertex* v = f.vertices.data() + op.firstVertex;
      SDL_RenderGeometryRaw(renderer_, sdlTexture, &v->x, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&v->color), sizeof(Vertex), &v->u, sizeof(Vertex),
                            op.vertexCount, indices, op.indexCount, sizeof(int));
    }
  }

  struct Texture {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
    std::string key;
    std::unordered_map<std::string, TextureId>* lookups = nullptr;  // the cache that names it
    [[nodiscard]] std::int64_t bytes() const { return std::int64_t{width} * height * 4; }
  };

  // Takes the viewport's metrics; a change of scale changes which textures answer (twins, text sizes).
  void followViewport() {
    if (seenRevision_ && *seenRevision_ == viewport_->revision()) return;
    seenRevision_ = viewport_->revision();
    const double oldScale = metrics_.scale;
    metrics_ = viewport_->metrics();
    toTarget_ = metrics_.contentToPixels();
    shown_ = toPixels(toTarget_.mapBox(metrics_.screenBounds()));
    doubleResolution_ = viewport_->useDoubleResolution();
    if (metrics_.scale != oldScale) ++generation_;
  }

  // Pixel rectangle with its edges rounded to the nearest pixel.
  [[nodiscard]] static SDL_Rect toPixels(const Bounds& b) {
    const long x0 = std::lround(b.xMin), y0 = std::lround(b.yMin);
    const long x1 = std::lround(b.xMax), y1 = std::lround(b.yMax);
    return SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0)};
  }

  // Takes the decoded picture and frees it as soon as its texture holds the pixels.
  std::optional<TextureId> addTexture(SurfacePtr surface, const std::string& key,
                                      std::unordered_map<std::string, TextureId>& lookups) {
    const int width = surface->w, height = surface->h;
    makeRoom(std::int64_t{width} * height * 4, kUnusedFramesBeforeEvictionForNew);
    TexturePtr texture = makeTexture(surface.get());
    surface.reset();
    if (!texture) {
      std::fprintf(stderr, "render: cannot make a texture: %s\n", SDL_GetError());
      return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const TextureId id = nextId_++;
    Texture entry{std::move(texture), width, height, frame_, key, &lookups};
    memoryBytes_ += entry.bytes();
    textures_.emplace(id, std::move(entry));
    lookups.emplace(key, id);
    return id;
  }

  using TextureMap = std::unordered_map<TextureId, Texture>;

  TextureMap::iterator drop(TextureMap::iterator it) {
    it->second.lookups->erase(it->second.key);
    memoryBytes_ -= it->second.bytes();
    ++generation_;
    return textures_.erase(it);
  }

  // The surface's texture, of the format SDL would pick for it. A format the renderer takes is handed over as
  // it is; any other is converted a band of rows at a time, so no second whole copy of the picture is made.
  TexturePtr makeTexture(SDL_Surface* surface) {
    const Uint32 from = surface->format->format;
    if (textureFormats_.empty()) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer_, &info);
      textureFormats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
    }
    const bool taken = std::find(textureFormats_.begin(), textureFormats_.end(), from) != textureFormats_.end();
    // Palettes and colour keys take SDL's own conversion (a colour key becomes alpha).
    if (taken || textureFormats_.empty() || SDL_ISPIXELFORMAT_INDEXED(from) || SDL_HasColorKey(surface) ||
        SDL_MUSTLOCK(surface)) {
      return TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface));
    }
    const bool alpha = surface->format->Amask != 0;
    Uint32 to = textureFormats_.front();
    for (const Uint32 f : textureFormats_) {
      if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) == alpha) {
        to = f;
        break;
      }
    }
    const int w = surface->w, h = surface->h;
    TexturePtr texture(SDL_CreateTexture(renderer_, to, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) return nullptr;
    const int pitch = w * SDL_BYTESPERPIXEL(to);
    const int bandRows = std::clamp(kConversionBandBytes / std::max(pitch, 1), 1, std::max(h, 1));
    std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) * bandRows);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h; y += bandRows) {
      const int rows = std::min(bandRows, h - y);
      const SDL_Rect area{0, y, w, rows};
      if (SDL_ConvertPixels(w, rows, from, pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                            surface->pitch, to, band.data(), pitch) != 0 ||
          SDL_UpdateTexture(texture.get(), &area, band.data(), pitch) != 0) {
        return nullptr;
      }
    }
    return texture;
  }

  // While the textures and `incoming` bytes more would exceed the budget, drops the textures unused for more
  // than `idleFrames` frames, the longest unused first; recently used ones stay whatever they weigh.
  void makeRoom(std::int64_t incoming, std::uint64_t idleFrames) {
    if (memoryBytes_ + incoming <= kTextureBudgetBytes || frame_ - oldestUse_ <= idleFrames) return;
    std::vector<std::pair<std::uint64_t, TextureId>> idle;  // (last used, id)
    for (const auto& [id, t] : textures_) {
      if (frame_ - t.lastUsed > idleFrames) idle.emplace_back(t.lastUsed, id);
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& entry : idle) {
      if (memoryBytes_ + incoming <= kTextureBudgetBytes) break;
      drop(textures_.find(entry.second));
    }
    noteOldestUse();
  }

  // Uses only ever move a texture's last use later, and new textures start at the current frame, so the
  // earliest last use found here bounds every texture's until the next look.
  void noteOldestUse() {
    oldestUse_ = frame_;
    for (const auto& entry : textures_) oldestUse_ = std::min(oldestUse_, entry.second.lastUsed);
  }

  TextureInfo use(TextureId id) {
    Texture& t = textures_.at(id);
    t.lastUsed = frame_;
    return TextureInfo{id, t.width, t.height};
  }

  std::shared_ptr<Video> video_;
  SDL_Renderer* renderer_;
  std::filesystem::path resourceDir_;
  std::shared_ptr<SdlFontCache> fonts_;
  std::shared_ptr<const Viewport> viewport_;
  std::shared_ptr<Viewport> ownViewport_;  // the same object as viewport_ when the backend follows the output
  std::optional<std::uint64_t> seenRevision_;
  DisplayMetrics metrics_;
  Affine toTarget_;
  SDL_Rect shown_{0, 0, 0, 0};  // the visible screen in pixels
  bool doubleResolution_ = false;

  TextureMap textures_;
  std::vector<Uint32> textureFormats_;  // what the renderer takes, asked once
  // By path: [0] as asked, [1] with the double-resolution twin wanted.
  std::unordered_map<std::string, TextureId> imageLookups_[2];
  std::unordered_set<std::string> failedImages_[2];
  std::unordered_map<std::string, TextureId> textLookups_;  // font, pixel size, text
  TextureId nextId_ = 1;
  std::uint64_t frame_ = 0;
  std::uint64_t oldestUse_ = 0;  // no texture was last used before this frame
  Frame drawing_;                // being drawn
  Frame sent_;                   // in the renderer
  std::uint64_t generation_ = 0;
  std::int64_t memoryBytes_ = 0;
  bool clippedOut_ = false;
};

class SdlWindowImpl final : public SdlWindow {
 public:
  explicit SdlWindowImpl(const WindowOptions& options) : video_(std::make_shared<Video>()) {
    requireDisplay();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The click that brings the window back to the front is a touch like any other; SDL drops it by default
    // (under X11, a press within moments of the focus coming back), so the player's first touch would be lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    video_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags));
    if (!video_->window) throw std::runtime_error("cannot open the window: " + sdlError());

    SDL_Window* w = video_->window.get();
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (const ThreadsStartedApart apart; options.softwareRenderer) {
      // Pure software: SDL would otherwise present the window surface through a GPU renderer of its own.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      video_->renderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE));
    } else {
      video_->renderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | vsync));
      if (!video_->renderer && vsync != 0)
        video_->renderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
      if (!video_->renderer) video_->renderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!video_->renderer) throw std::runtime_error("cannot create a renderer: " + sdlError());
    if (options.softwareRenderer && vsync != 0) SDL_RenderSetVSync(video_->renderer.get(), 1);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(video_->renderer.get(), &info);
    video_->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    video_->rendererName = info.name != nullptr ? info.name : "";

    // SDL's offscreen driver presents an OpenGL frame by swapping a pbuffer, which flushes nothing: the
    // driver would queue every frame's drawing unexecuted (a software GL grows by megabytes a second). Each
    // present then waits for the frame to be drawn, as a window's swap does.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) == "offscreen" &&
        video_->rendererName.rfind("opengl", 0) == 0) {
      finishAfterPresent_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
  }

  // Without a usable display SDL falls back to a windowless driver and the game would run unseen; such a
  // driver serves only when it was asked for (SDL_VIDEODRIVER, as the tests and the automation set it).
  static void requireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") return;
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return;
    const char* display = SDL_getenv("DISPLAY");
    throw std::runtime_error(std::string("no display could be opened (") +
                             (display != nullptr ? "DISPLAY=" + std::string(display) : "DISPLAY is not set") +
                             "); SDL_VIDEODRIVER=offscreen runs the game without one");
  }

  Size drawableSize() const override { return video_->outputSize(); }
  Size windowSize() const override {
    int w = 0, h = 0;
    SDL_GetWindowSize(video_->window.get(), &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
  }
  void resize(int width, int height) override { SDL_SetWindowSize(video_->window.get(), width, height); }
  std::uint32_t windowId() const override { return SDL_GetWindowID(video_->window.get()); }
  bool vsyncActive() const override { return video_->vsync; }
  void setVsync(bool on) override {
    if (SDL_RenderSetVSync(video_->renderer.get(), on ? 1 : 0) == 0) video_->vsync = on;
  }
  void setFullscreen(bool on) override {
    if (SDL_SetWindowFullscreen(video_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      std::fprintf(stderr, "window: cannot %s fullscreen: %s\n", on ? "enter" : "leave", SDL_GetError());
  }
  bool isFullscreen() const override {
    return (SDL_GetWindowFlags(video_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }
  int refreshRate() const override {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(video_->window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
  }
  std::string rendererName() const override { return video_->rendererName; }

  std::unique_ptr<RenderBackend> createRenderBackend(std::filesystem::path resourceDir,
                                                     std::shared_ptr<const Viewport> viewport) override {
    return std::make_unique<SdlRenderBackend>(video_, std::move(resourceDir), std::move(viewport), nullptr);
  }

  std::unique_ptr<RenderBackend> createRenderBackend(std::filesystem::path resourceDir,
                                                     DisplayConfig config) override {
    const Size out = video_->outputSize();
    auto own = std::make_shared<Viewport>(std::move(config), std::max(1.0, out.width), std::max(1.0, out.height));
    return std::make_unique<SdlRenderBackend>(video_, std::move(resourceDir), own, own);
  }

  std::unique_ptr<TextMeasurer> createTextMeasurer(std::filesystem::path resourceDir,
                                                   std::shared_ptr<const Viewport> viewport) override {
    return makeSdlTextMeasurer(video_->fontsFor(resourceDir),
                               [viewport = std::move(viewport)] { return viewport->metrics().scale; });
  }

  bool saveScreenshot(const std::filesystem::path& file) override {
    // A skipped frame left the renderer as the last present did, which may be nothing.
    if (!video_->frameDrawn && video_->recorder != nullptr) video_->recorder->resend();
    const Size size = drawableSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(video_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) != 0) {
      std::fprintf(stderr, "screenshot: cannot read the pixels: %s\n", SDL_GetError());
      return false;
    }
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
      std::fprintf(stderr, "screenshot: cannot write \"%s\": %s\n", file.string().c_str(), IMG_GetError());
      return false;
    }
    return true;
  }

  void present() override {
    SDL_RenderPresent(video_->renderer.get());
    if (finishAfterPresent_ != nullptr) finishAfterPresent_();
  }

  void setSkipUnchangedFrames(bool on) override {
    video_->skipUnchanged = on;
    video_->redrawDue = true;
    video_->frameDrawn = true;
  }
  bool frameDrawn() const override { return video_->frameDrawn; }
  void redrawDue() override { video_->redrawDue = true; }

 private:
  std::shared_ptr<Video> video_;
  void (*finishAfterPresent_)() = nullptr;  // glFinish where presenting alone does not get the frame drawn
};

}  // namespace

std::unique_ptr<SdlWindow> openSdlWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindowImpl>(options);
}

}  // namespace platform
