// The memory floor the program is held against: a raw SDL window of the same size, on the renderer the game's
// window takes (SDL's accelerated one, with vsync, else software), drawing sprites from the game's own sheets
// over the whole screen for a given wall time. It holds what any program showing a run's pictures holds: the
// libraries, the renderer and its driver, and the pictures of one run's screen (a theme's tile and object
// sheets, its background and foreground, a dog's sheet, at double resolution as a 960x640 window shows them).
//
// Prints its peak resident memory (getrusage), read as the program's is read.
//   floor_window --resources DIR [--size WxH] [--seconds S] [--theme NAME] [--dog NAME]
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Sheet {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  std::vector<SDL_Rect> frames;  // the sprites' rectangles in the sheet
};

// The picture as a texture, through the same calls the game's window makes; its decoded copy is freed at once.
SDL_Texture* loadTexture(SDL_Renderer* renderer, const std::filesystem::path& file, int& w, int& h) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (surface == nullptr) {
    std::fprintf(stderr, "floor: cannot load %s: %s\n", file.string().c_str(), IMG_GetError());
    std::exit(1);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    std::fprintf(stderr, "floor: cannot make a texture of %s: %s\n", file.string().c_str(), SDL_GetError());
    std::exit(1);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

Sheet loadSheet(SDL_Renderer* renderer, const std::filesystem::path& png) {
  Sheet sheet;
  sheet.texture = loadTexture(renderer, png, sheet.width, sheet.height);
  std::filesystem::path table = png;
  table.replace_extension(".json");
  std::ifstream in(table);
  if (in) {
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object() && j.contains("frames")) {
      for (const auto& f : j["frames"]) {
        const auto& r = f["textureRect"];
        sheet.frames.push_back({r.value("x", 0), r.value("y", 0), r.value("width", 1), r.value("height", 1)});
      }
    }
  }
  if (sheet.frames.empty()) sheet.frames.push_back({0, 0, sheet.width, sheet.height});
  return sheet;
}

double peakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path res;
  int width = 960, height = 640;
  double seconds = 10;
  std::string theme = "shanghai", dog = "jack_russell";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view a = argv[i];
    if (a == "--resources") res = argv[i + 1];
    if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    if (a == "--theme") theme = argv[i + 1];
    if (a == "--dog") dog = argv[i + 1];
    if (a == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
  }
  if (res.empty()) {
    std::fprintf(stderr, "usage: floor_window --resources DIR [--size WxH] [--seconds S] [--theme T] [--dog D]\n");
    return 2;
  }
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 << 10);  // as the program does
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // As the game's window does on the offscreen driver: each present waits for its frame to be drawn.
  void (*finish)() = nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "offscreen" &&
      std::string_view(info.name).rfind("opengl", 0) == 0)
    finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

  const std::filesystem::path themes = res / "graphics" / "trackThemes" / theme;
  const std::filesystem::path shown = res / "graphics_localized" / "en" / "graphics" / "trackThemes" / theme;
  std::vector<Sheet> sprites = {loadSheet(renderer, themes / "ss_tiles@2.png"),
                                loadSheet(renderer, themes / "ss_objects@2.png"),
                                loadSheet(renderer, res / "graphics" / "dogAnimation" / ("ss_" + dog + "@2.png"))};
  Sheet background = loadSheet(renderer, shown / "bg@2.png");
  Sheet foreground = loadSheet(renderer, shown / "fg@2.png");

  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer, &pw, &ph);
  std::mt19937 rng(7);
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  long frames = 0;
  while (std::chrono::steady_clock::now() < end) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background.texture, nullptr, nullptr);
    // Sprites over the whole screen, each sheet's frames in turn, drifting as a run's track does.
    const int shift = static_cast<int>(frames * 4 % pw);
    for (int n = 0; n < 60; ++n) {
      const Sheet& s = sprites[n % sprites.size()];
      const SDL_Rect& src = s.frames[static_cast<std::size_t>(n * 7L + frames / 10) % s.frames.size()];
      const int x = static_cast<int>((rng() % pw + pw - shift) % pw), y = static_cast<int>(rng() % ph);
      const SDL_Rect dst{x - src.w / 4, y - src.h / 4, src.w / 2, src.h / 2};
      SDL_RenderCopy(renderer, s.texture, &src, &dst);
    }
    const SDL_Rect bottom{0, ph - ph / 3, pw, ph / 3};
    SDL_RenderCopy(renderer, foreground.texture, nullptr, &bottom);
    SDL_RenderPresent(renderer);
    if (finish != nullptr) finish();
    ++frames;
    // Paced at the game's 60 frames a second where no vsync does it.
    const auto due = start + std::chrono::microseconds(frames * 1000000 / 60);
    if (const auto now = std::chrono::steady_clock::now(); now < due)
      SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
  }
  std::printf("floor: %dx%d, renderer %s, %ld frames in %.0f s; peak resident memory: %.1f MB\n", pw, ph,
              info.name, frames, seconds, peakMb());
  for (Sheet& s : sprites) SDL_DestroyTexture(s.texture);
  SDL_DestroyTexture(background.texture);
  SDL_DestroyTexture(foreground.texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
