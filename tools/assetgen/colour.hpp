#pragma once
// Colours: one RGBA type, the derivations every picture uses and the palette they share.
#include <cstdint>

namespace assetgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB
Rgba rgb(std::uint32_t hex, double alpha = 1.0);
Rgba mix(Rgba a, Rgba b, double t);  // t = 0 gives a, 1 gives b
Rgba lighter(Rgba c, double t);      // towards white
Rgba darker(Rgba c, double t);       // towards black
Rgba withAlpha(Rgba c, double alpha);

// The one palette all pictures share; themes derive their colours from it.
namespace palette {
inline const Rgba outline = rgb(0x2b1d14);  // warm near-black used for every outline
inline const Rgba white = rgb(0xffffff);
inline const Rgba cream = rgb(0xfff4dc);
inline const Rgba shadow = rgb(0x1a0f08, 0.35);
inline const Rgba starYellow = rgb(0xffd21f);
inline const Rgba starOrange = rgb(0xff9d00);
inline const Rgba buttonGreen = rgb(0x5cc23a);
inline const Rgba buttonBlue = rgb(0x3aa0e0);
inline const Rgba buttonRed = rgb(0xe0503a);
inline const Rgba buttonOrange = rgb(0xf59a23);
inline const Rgba panel = rgb(0xfbe7b5);
inline const Rgba panelEdge = rgb(0xb97a3c);
inline const Rgba textDark = rgb(0x3b2414);
inline const Rgba sky = rgb(0x8fd3ff);
inline const Rgba grass = rgb(0x6cc04a);
}  // namespace palette

// Standard outline width in content units.
inline constexpr double kOutline = 2.0;

}  // namespace assetgen
