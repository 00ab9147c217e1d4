#pragma once
// The six track themes' art: platform tiles, track objects and the run scene's single pictures. Every drawing
// works in content units of its picture, y down.
#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.hpp"

namespace assetgen {

// Where a platform tile's parts lie in its frame. The track places a tile's frame `left` units left of its
// collision box and with the box's top surface `surfaceY` units below the frame's top.
struct TileGeometry {
  int width = 0;  // source size
  int height = 0;
  int left = 0;      // the collision box's left edge in the frame
  int hitWidth = 0;  // its width
  int surfaceY = 0;  // the top surface in the frame
};
TileGeometry tileGeometry(const std::string& theme, int tile);

enum class TilePart { back, end, front };
void drawTile(cairo_t* cr, const std::string& theme, int tile, TilePart part);

struct ObjectFrame {
  std::string name;
  int width = 0;
  int height = 0;
};
// The 16 frames of a theme's object sheet with their source sizes.
std::vector<ObjectFrame> objectFrames(const std::string& theme);
void drawObject(cairo_t* cr, const std::string& theme, const std::string& frame);

// The run scene's and the menus' single pictures of a theme.
inline constexpr PictureSize kBackgroundSize{570, 380};
inline constexpr PictureSize kParallaxSize{512, 300};
inline constexpr PictureSize kDecorationSize{600, 72};
inline constexpr PictureSize kHomeBackgroundSize{570, 380};
PictureSize distanceMarkSize(const std::string& theme);
PictureSize themePreviewSize(const std::string& theme);

void drawBackground(cairo_t* cr, const std::string& theme);
void drawParallax(cairo_t* cr, const std::string& theme);
void drawDecoration(cairo_t* cr, const std::string& theme);
void drawDistanceMark(cairo_t* cr, const std::string& theme, bool active);
void drawHomeBackground(cairo_t* cr, const std::string& theme);
void drawThemePreview(cairo_t* cr, const std::string& theme);

}  // namespace assetgen
