/*
 * Draws a side-view dog with cairo, head to the right, from a breed and a pose. drawDog turns the
 * breed into a Look (proportions, colours) and the pose into a Rig (positions and angles in the
 * frame); the path helpers read both and append outlines to the context's current path, which the
 * caller then strokes, fills or clips. Layers are painted back to front, so the order of calls in
 * drawDog decides what covers what. Outlines of the near legs, body and head all go down before
 * their fills, which merges them into one silhouette. breedOf turns an id string into a breed.
 */
#include "dog_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour.hpp"
#include "drawing.hpp"

namespace assetgen {

namespace {

// A point or a vector, with x growing towards the head and y growing downwards as in cairo.
struct Pt {
  double x = 0, y = 0;
};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }

// With y pointing down, a positive angle turns clockwise on screen. Rig angles count nose-up as
// positive, so callers pass them negated: a pitch of 0.3 takes (1, 0) to about (0.96, -0.30),
// ahead and up.
Pt rotate(Pt p, double a) {
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// A closed curve through the points (Catmull-Rom turned into Bézier segments).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0) {
  // The list must not be empty: pts[0] is read without a check and the neighbour indices are taken
  // modulo n.
  const std::size_t n = pts.size();
  // Starts a sub-path but does not clear the current path, so a caller can combine several shapes
  // for one fill or clip. A caller that wants only this shape calls cairo_new_path first.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours wrap round so that the last point joins the first. Adding n before subtracting 1
    // matters because the index is unsigned: for i = 0 it gives n - 1 instead of a huge number.
    const Pt p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    // The tangent at p1 is half of p2 - p0 and a Bézier handle is a third of the tangent, hence
    // the 6. A lower tension shortens the handles, which flattens the sides and sharpens the
    // corners; 0 would give straight edges.
    const Pt c1 = p1 + (p2 - p0) * (tension / 6.0);
    const Pt c2 = p2 - (p3 - p1) * (tension / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

// Appends an ellipse turned by `angle`, clockwise on screen. Both radii must be non-zero, since a
// zero scale makes cairo's matrix singular and puts the context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path survives the restore while the scaling does not, so a later stroke has an even width
  // all round instead of one stretched by rx and ry.
  cairo_restore(cr);
}

// The shape also decides the layer: drawDog merges an erect ear into the silhouette and paints the
// other kinds over the head. Only erect and tipped ears get a far ear.
enum class Ear { button, erect, tipped, floppy };
enum class Tail { upright, stub, plume, docked };

// Lengths are stored unscaled and multiplied by k where they are used, so the Jack Russell's body
// of 60 is drawn 44.4 long at k = 0.74. Keep the members in this order: the designated
// initialisers in lookOf must follow it.
struct Look {
  double k = 1;  // overall size factor
  double bodyLen = 62, bodyH = 26;
  double legUpper = 17, legLower = 17, legW = 7;
  double headR = 12, muzzleLen = 14, muzzleH = 10;
  // Worked for the corgi: 0.6 of a body length of 72 puts the head centre 43.2 ahead of the body
  // centre, and 0.8 of a height of 27 puts it 21.6 above, before pitch and stretch.
  double neckUp = 1.05, neckFwd = 0.62;  // head centre relative to body, in body heights / lengths
  Ear ear = Ear::tipped;
  double earSize = 12;
  Tail tail = Tail::plume;
  bool fluffy = false;
  // The first four have no colour of their own here, so a new breed has to set them in lookOf.
  // mask reaches the picture only through the boxer's case in markings.
  Rgba coat, coat2, white, mask, nose = rgb(0x1e1412), innerEar = rgb(0xf2a7a0);
  Rgba tongue = rgb(0xf06a7a);
};

// Members that an entry leaves out keep the defaults of Look: the corgi names no k and is drawn at
// 1, and the collie and the boxer share the default neck.
Look lookOf(Breed breed) {
  // clang-format off
  switch (breed) {
    case Breed::jackRussell:
      return {.k = 0.74, .bodyLen = 60, .bodyH = 27, .legUpper = 18, .legLower = 17, .legW = 6.5,
              .headR = 13.5, .muzzleLen = 14, .muzzleH = 10.5,
              .ear = Ear::button, .earSize = 11, .tail = Tail::upright,
              .coat = rgb(0xfbf8f0), .coat2 = rgb(0xb8732f), .white = rgb(0xfbf8f0), .mask = rgb(0x6e3f1c)};
    case Breed::corgi:
      return {.bodyLen = 72, .bodyH = 27, .legUpper = 12, .legLower = 10.5, .legW = 8,
              .headR = 13, .muzzleLen = 13, .muzzleH = 10, .neckUp = 0.8, .neckFwd = 0.6,
              .ear = Ear::erect, .earSize = 17, .tail = Tail::stub,
              .coat = rgb(0xe8862e), .coat2 = rgb(0xc96a1b), .white = rgb(0xfff7ea), .mask = rgb(0xe8862e)};
    case Breed::collie:
      return {.bodyLen = 62, .bodyH = 25, .legUpper = 17, .legLower = 17, .legW = 5.8,
              .headR = 12, .muzzleLen = 14, .muzzleH = 9,
              .ear = Ear::tipped, .earSize = 12, .tail = Tail::plume, .fluffy = true,
              .coat = rgb(0x26242a), .coat2 = rgb(0xc27a3a), .white = rgb(0xfbfbf7), .mask = rgb(0x26242a)};
    case Breed::boxer:
      return {.bodyLen = 62, .bodyH = 30, .legUpper = 17, .legLower = 16, .legW = 7,
              .headR = 13, .muzzleLen = 11, .muzzleH = 13,
              .ear = Ear::floppy, .earSize = 11, .tail = Tail::docked,
              .coat = rgb(0xd99a55), .coat2 = rgb(0xb8743a), .white = rgb(0xfdf6ec), .mask = rgb(0x2a1d18)};
  }
  // clang-format on
  return {};
}

// The three points are absolute frame coordinates, so a leg has to be rebuilt whenever the body
// moves.
struct Leg {
  Pt joint, knee, paw;
  bool lowerWhite = false;
};

// The posed skeleton. poseRig fills it and the drawing functions only read it, so each layer sees
// the same positions.
struct Rig {
  Pt bodyCentre;
  double pitch = 0;      // radians, positive = nose up
  double bodyScale = 1;  // stretch along the spine
  Pt headCentre;
  double headTilt = 0;      // radians, positive = nose up
  // The order is relied on: poseRig takes an odd index as hind and an index below 2 as far, and
  // drawDog picks the legs by number.
  std::array<Leg, 4> legs;  // far front, far hind, near front, near hind
  double tailAngle = 0;     // radians from the spine's backward direction, positive = up
  double earLift = 0;       // 0 at rest, 1 flying up
  bool mouthOpen = false;
  bool startled = false;
};

// Body-local point (x along the spine towards the head, y down) to frame coordinates.
Pt bodyToFrame(const Rig& rig, Pt local) {
  // The stretch comes before the turn so that it acts along the spine and not along the frame's x
  // axis.
  return rig.bodyCentre + rotate({local.x * rig.bodyScale, local.y}, -rig.pitch);
}

// L and H are half the scaled length and height, so factors near 1 lie on the body's edge. The
// points run clockwise on screen: rump, back, chest, belly. neckPath runs the same way, and it
// must: markings clips to both in one path, and under cairo's default winding rule opposite
// directions would cancel out and leave a hole where they overlap.
std::vector<Pt> torsoPoints(const Look& l) {
  const double L = l.bodyLen * l.k / 2, H = l.bodyH * l.k / 2;
  return {{-L * 1.02, -H * 0.25}, {-L * 0.85, -H * 0.85}, {-L * 0.3, -H * 0.95}, {L * 0.35, -H * 1.05},
          {L * 0.85, -H * 0.75},  {L * 1.05, -H * 0.05},  {L * 0.85, H * 0.8},   {L * 0.4, H * 1.05},
          {-L * 0.15, H * 0.75},  {-L * 0.55, H * 0.8},   {-L * 0.95, H * 0.55}};
}

void torsoPath(cairo_t* cr, const Look& l, const Rig& rig) {
  std::vector<Pt> pts = torsoPoints(l);
  for (auto& p : pts) p = bodyToFrame(rig, p);
  smoothClosed(cr, pts);
}

// The neck: a band from the withers and the chest to the head.
void neckPath(cairo_t* cr, const Look& l, const Rig& rig) {
  const double L = l.bodyLen * l.k / 2, H = l.bodyH * l.k / 2;
  // a and b follow the body while c and d follow the head, so the band stretches and bends by
  // itself when the two move apart.
  const Pt a = bodyToFrame(rig, {L * 0.2, -H * 0.8});
  const Pt b = bodyToFrame(rig, {L * 0.95, H * 0.3});
  const double r = l.headR * l.k;
  const Pt hc = rig.headCentre;
  const Pt c = hc + rotate({r * 0.45, r * 0.75}, -rig.headTilt);
  const Pt d = hc + rotate({-r * 0.7, -r * 0.1}, -rig.headTilt);
  // The two extra points are the middles of the long sides, pushed 1.5 units outwards to keep the
  // neck from looking pinched.
  smoothClosed(cr, {a, (a + d) * 0.5 + Pt{-1.5 * l.k, 0}, d, c, (b + c) * 0.5 + Pt{1.5 * l.k, 0}, b}, 0.6);
}

// Head-local point to frame. bodyScale is left out on purpose of shape: stretching the body shifts
// the head centre but does not distort the head.
Pt headPoint(const Rig& rig, Pt local) { return rig.headCentre + rotate(local, -rig.headTilt); }

void skullPath(cairo_t* cr, const Look& l, const Rig& rig) {
  const double r = l.headR * l.k;
  std::vector<Pt> pts = {{-r * 1.0, 0},        {-r * 0.75, -r * 0.75}, {0, -r * 1.0}, {r * 0.75, -r * 0.8},
                         {r * 1.05, -r * 0.1}, {r * 0.8, r * 0.7},     {0, r * 0.95}, {-r * 0.75, r * 0.7}};
  for (auto& p : pts) p = headPoint(rig, p);
  smoothClosed(cr, pts);
}

// The root at 0.45 r lies well inside the skull, so the two shapes overlap without a gap. For the
// corgi (r = 13, m = 13) the muzzle runs from 5.85 to about 19.9, while the skull ends at 13.65.
// face repeats the 0.45 r offset for the nose and mouth, so change them together.
void muzzlePath(cairo_t* cr, const Look& l, const Rig& rig) {
  const double r = l.headR * l.k, m = l.muzzleLen * l.k, h = l.muzzleH * l.k;
  const double x0 = r * 0.45, y0 = r * 0.05;
  std::vector<Pt> pts = {{x0, y0 - h * 0.55},
                         {x0 + m * 0.6, y0 - h * 0.5},
                         {x0 + m, y0 - h * 0.3},
                         {x0 + m * 1.08, y0 + h * 0.1},
                         {x0 + m * 0.95, y0 + h * 0.5},
                         {x0 + m * 0.5, y0 + h * 0.6},
                         {x0, y0 + h * 0.55}};
  for (auto& p : pts) p = headPoint(rig, p);
  smoothClosed(cr, pts, 0.9);
}

// Ear outline in frame coordinates. In each shape the first and last points sit at the base on the
// head, which innerEarPath depends on. Erect ears ignore earLift.
std::vector<Pt> earPoints(const Look& l, const Rig& rig, bool near) {
  const double r = l.headR * l.k, e = l.earSize * l.k;
  const double side = near ? 0 : r * 0.35;  // the far ear peeks out behind
  const double lift = rig.earLift;
  std::vector<Pt> pts;
  switch (l.ear) {
    case Ear::erect:
      pts = {{-r * 0.55 + side, -r * 0.55},
             {-r * 0.35 + side - e * 0.2, -r * 0.6 - e * 1.05},
             {-r * 0.15 + side + e * 0.15, -r * 0.6 - e * 0.95},
             {r * 0.15 + side, -r * 0.75}};
      break;
    case Ear::tipped: {
      // Lifting raises the tip and straightens the fold. For the collie (r = 12, e = 12) the tip
      // goes from 18 above the head centre at rest to 21.6 at lift 1, while the folded corner goes
      // from 6.6 below the tip to only 1.8 below it.
      const double tip = -r * 0.75 - e * 0.75 - lift * e * 0.3;
      pts = {{-r * 0.6 + side, -r * 0.55},
             {-r * 0.45 + side, tip},
             {-r * 0.05 + side + e * (0.45 - lift * 0.3), tip + e * (0.55 - lift * 0.4)},
             {r * 0.05 + side, -r * 0.7}};
      break;
    }
    case Ear::button:
    case Ear::floppy: {
      const double drop = l.ear == Ear::floppy ? 1.0 : 0.75;
      // The hanging points rise more than the fold at the top, so the flap swings up about its
      // base. The boxer's lowest point (r = 13, e = 11) lies 1.1 below the head centre at rest and
      // about 13.4 above it at lift 1.
      const double up = lift * e * 1.1;
      pts = {{-r * 0.45 + side, -r * 0.8},
             {-r * 0.05 + side + e * 0.2, -r * 0.9 - up * 0.6},
             {-r * 0.05 + side + e * 0.15, -r * 0.6 + e * drop * 0.55 - up},
             {-r * 0.45 + side - e * 0.1, -r * 0.55 + e * drop * 0.75 - up * 1.2},
             {-r * 0.7 + side, -r * 0.45}};
      break;
    }
  }
  for (auto& p : pts) p = headPoint(rig, p);
  return pts;
}

void earPath(cairo_t* cr, const Look& l, const Rig& rig, bool near) {
  smoothClosed(cr, earPoints(l, rig, near), l.ear == Ear::erect ? 0.35 : 0.8);
}

// The pink inner side of an erect ear: the ear shrunk towards a point near its base.
void innerEarPath(cairo_t* cr, const Look& l, const Rig& rig) {
  std::vector<Pt> pts = earPoints(l, rig, true);
  Pt c{0, 0};
  for (const auto& p : pts) c = c + p;
  c = c * (1.0 / static_cast<double>(pts.size()));
  const Pt base = (pts.front() + pts.back()) * 0.5;
  // The anchor lies 35% of the way from the centroid to the base, so shrinking to 0.55 leaves a
  // wider rim of coat at the tip than at the base.
  const Pt anchor = c + (base - c) * 0.35;
  for (auto& p : pts) p = anchor + (p - anchor) * 0.55;
  smoothClosed(cr, pts, 0.35);
}

// Where the tail leaves the body.
Pt tailBase(const Look& l, const Rig& rig) {
  const double L = l.bodyLen * l.k / 2, H = l.bodyH * l.k / 2;
  // Slightly inside the torso's edge, so the fills of tail and body overlap and no outline shows
  // between them.
  return bodyToFrame(rig, {-L * 0.9, -H * 0.55});
}

// The world direction of the tail, y down.
double tailDirection(const Rig& rig) { return M_PI - rig.tailAngle - rig.pitch; }

// A vector of length `len` at `angle`, y down.
Pt towards(double angle, double len) { return Pt{std::cos(angle) * len, -std::sin(angle) * len}; }

// The tip of the plume tail.
Pt plumeTip(const Look& l, const Rig& rig) {
  // Shared by tailPath and the white tip in drawDog so that the patch stays on the tail's end. The
  // length of 34 is repeated in tailPath's plume case; change both.
  return tailBase(l, rig) + towards(tailDirection(rig) - 0.15, 34 * l.k);
}

// The small offsets to `a` bend the tail: for a tail pointing back and up, adding lowers a point
// and subtracting lifts it, so the root sags and the tip curls up. The stub is a plain ellipse
// that ignores tailAngle.
void tailPath(cairo_t* cr, const Look& l, const Rig& rig) {
  const Pt base = tailBase(l, rig);
  const double a = tailDirection(rig);
  switch (l.tail) {
    case Tail::upright: {
      const double len = 22 * l.k;
      const Pt tip = base + towards(a - 0.2, len);
      const Pt mid = base + towards(a + 0.1, len * 0.55);
      const double w = 3.2 * l.k;
      smoothClosed(
          cr, {base + Pt{-w, w}, mid + Pt{-w * 0.8, 0}, tip, mid + Pt{w * 0.8, w * 0.4}, base + Pt{w * 1.6, 0}},
          0.8);
      break;
    }
    case Tail::stub:
      ellipse(cr, base.x - 3 * l.k, base.y + 1 * l.k, 7 * l.k, 5.5 * l.k, -rig.pitch);
      break;
    case Tail::docked: {
      const Pt tip = base + towards(a - 0.35, 11 * l.k);
      const double w = 3.2 * l.k;
      smoothClosed(
          cr, {base + Pt{-w, w}, tip + Pt{-w * 0.7, 0}, tip + Pt{w * 0.4, -w * 0.5}, base + Pt{w * 1.5, 0}}, 0.7);
      break;
    }
    case Tail::plume: {
      const double len = 34 * l.k;
      const Pt p1 = base + towards(a + 0.25, len * 0.35);
      const Pt p2 = base + towards(a + 0.1, len * 0.7);
      const Pt tip = plumeTip(l, rig);
      const double w = 5.5 * l.k;
      smoothClosed(cr,
                   {base + Pt{0, -w * 0.6}, p1 + Pt{0, -w * 0.9}, p2 + Pt{0, -w * 0.8}, tip,
                    p2 + Pt{w * 0.3, w * 1.1}, p1 + Pt{w * 0.4, w * 1.2}, base + Pt{w, w * 0.8}},
                   0.9);
      break;
    }
  }
}

// A leg as strokes: the upper segment (with a muscle shape at the joint), the lower segment and the paw.
// `grow` widens every shape (the outline pass draws the leg grown by the outline width).
void legShapes(cairo_t* cr, const Look& l, const Leg& leg, bool hind, double grow, Rgba upper, Rgba lower) {
  const double w = l.legW * l.k;
  const Pt seg = leg.knee - leg.joint;
  // The lower bound keeps the muscle ellipse's radius above zero even if joint and knee coincide.
  const double segLen = std::max(1e-6, std::hypot(seg.x, seg.y));
  const double segAngle = std::atan2(seg.y, seg.x);
  // Centred 42% of the way down the upper segment. The hind ellipse has a half-length of 0.62, so
  // it spans from 20% above the joint to 4% past the knee, and the thigh reaches up into the body;
  // the front one spans -8% to 92%.
  const Pt muscle = leg.joint + seg * 0.42;
  setColor(cr, upper);
  ellipse(cr, muscle.x, muscle.y, segLen * (hind ? 0.62 : 0.5) + grow, w * (hind ? 1.05 : 0.8) + grow, segAngle);
  cairo_fill(cr);
  // A stroke spreads half its width to each side, so growing the leg by `grow` takes twice that
  // here, whereas the ellipses add it once to each radius.
  cairo_set_line_width(cr, w + 2 * grow);
  cairo_new_path(cr);
  cairo_move_to(cr, leg.joint.x, leg.joint.y);
  cairo_line_to(cr, leg.knee.x, leg.knee.y);
  cairo_stroke(cr);
  setColor(cr, lower);
  cairo_set_line_width(cr, w * 0.85 + 2 * grow);
  cairo_move_to(cr, leg.knee.x, leg.knee.y);
  cairo_line_to(cr, leg.paw.x, leg.paw.y);
  cairo_stroke(cr);
  const Pt pawC = leg.paw + Pt{w * 0.3, w * 0.05};
  ellipse(cr, pawC.x, pawC.y, w * 0.68 + grow, w * 0.45 + grow);
  cairo_fill(cr);
  // The lower stroke's round cap runs over the knee, so a disc as wide as the upper stroke puts
  // the upper colour back on top. Equal colours need no disc, and alpha is not compared.
  if (grow == 0 && !(upper.r == lower.r && upper.g == lower.g && upper.b == lower.b)) {
    // The sock starts below the knee.
    setColor(cr, upper);
    cairo_arc(cr, leg.knee.x, leg.knee.y, w * 0.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The same width as `o` in drawDog, so the leg's contour matches the body's.
void legOutline(cairo_t* cr, const Look& l, const Leg& leg, bool hind) {
  const double o = kOutline * l.k * 1.1;
  legShapes(cr, l, leg, hind, o, palette::outline, palette::outline);
}

// Outlines and fills in one go, which closes the contour all round. That suits the far legs;
// drawDog splits the two passes for the near legs so that the body's fill can cover the contour at
// the top.
void drawLeg(cairo_t* cr, const Look& l, const Leg& leg, Rgba upper, Rgba lower, bool hind) {
  legOutline(cr, l, leg, hind);
  legShapes(cr, l, leg, hind, 0, upper, lower);
}

// Both angles are measured from straight down, positive towards the head, and the lower one is not
// relative to the upper. With both segments 17 long, angles of 0.3 and -0.3 move the knee about 5
// ahead and the paw back under the joint, 32.5 below it.
Leg makeLeg(const Look& l, Pt joint, double upperAngle, double lowerAngle) {
  Leg leg;
  leg.joint = joint;
  leg.knee = joint + Pt{std::sin(upperAngle), std::cos(upperAngle)} * (l.legUpper * l.k);
  leg.paw = leg.knee + Pt{std::sin(lowerAngle), std::cos(lowerAngle)} * (l.legLower * l.k);
  return leg;
}

// Sets the angles for the action first, then the body's height from the legs, then the head from
// the body; each stage needs the one before. In a run the phase is counted in cycles, so phases 0
// and 1 give the same picture.
Rig poseRig(const Look& l, const DogPose& pose) {
  Rig rig;
  const double L = l.bodyLen * l.k / 2, H = l.bodyH * l.k / 2;
  const double reach = (l.legUpper + l.legLower) * l.k;
  const double p = pose.phase;
  const double tau = 2 * M_PI;
  std::array<double, 4> upper{}, lower{};
  switch (pose.action) {
    case DogAction::run: {
      rig.pitch = 0.045 * std::cos(tau * (p - 0.1));
      rig.bodyScale = 1.0 + 0.06 * std::sin(tau * p);
      // The far legs run 0.09 of a cycle ahead of the near ones, so the pairs do not hide each
      // other. The hind legs are half a cycle off the front ones.
      const std::array<double, 4> lag = {0.09, 0.09, 0.0, 0.0};
      for (int i = 0; i < 4; ++i) {
        const bool hind = i % 2 == 1;
        const double q = p + lag[static_cast<std::size_t>(i)] + (hind ? 0.5 : 0.0);
        const double s = std::sin(tau * q), c = std::cos(tau * q);
        if (!hind) {
          // The front leg folds only while the cosine is positive, which is when it swings
          // forward: at q = 0 the angles are 0.25 and -1.45, at q = 0.5 both are 0.25 and the leg
          // is straight. The clamp at 0 is also needed because pow of a negative base with
          // exponent 0.8 is not a number.
          upper[static_cast<std::size_t>(i)] = 0.25 + 0.85 * s;
          lower[static_cast<std::size_t>(i)] =
              upper[static_cast<std::size_t>(i)] - 1.7 * std::pow(std::max(0.0, c), 0.8);
        } else {
          // Unlike the front leg, the hind leg keeps a bend of at least 0.55 through the whole
          // cycle and reaches 1.55 in mid-swing.
          upper[static_cast<std::size_t>(i)] = 0.0 + 0.8 * s;
          lower[static_cast<std::size_t>(i)] =
              upper[static_cast<std::size_t>(i)] - (0.55 + 1.0 * std::max(0.0, c));
        }
      }
      rig.tailAngle = 0.35 + 0.2 * std::sin(tau * p);
      rig.headTilt = 0.05 * std::sin(tau * (p + 0.3)) - 0.05;
      rig.earLift = 0.3 + 0.3 * std::sin(tau * (p + 0.25));
      rig.mouthOpen = true;
      break;
    }
    case DogAction::fall:
      rig.pitch = 0.3;
      // Angles beyond about 1.57 point above the horizontal, so the limbs are flung up, the front
      // pair forwards and the hind pair backwards.
      upper = {2.0, -1.9, 1.6, -1.5};
      lower = {2.3, -2.3, 1.9, -1.9};
      rig.tailAngle = 0.9;
      rig.headTilt = 0.25;
      rig.earLift = 1.0;
      rig.startled = true;
      break;
    case DogAction::stand:
      upper = {0.08, 0.3, -0.02, 0.22};
      lower = {0.05, -0.3, -0.04, -0.28};
      rig.tailAngle = 0.85;
      rig.headTilt = 0.08;
      rig.earLift = 0;
      break;
  }
  // Legs with the body at height 0, then lower the body so the lowest paw meets the ground (or hovers in the
  // gallop's suspension).
  rig.bodyCentre = {pose.centreX - 6 * l.k, 0};
  const Pt shoulderL{L * 0.55, H * 0.3}, hipL{-L * 0.62, H * 0.2};
  // Reads rig's centre, pitch and stretch when called, so the same lambda serves for measuring at
  // height 0 and for the final placement.
  auto buildLegs = [&] {
    for (int i = 0; i < 4; ++i) {
      const bool hind = i % 2 == 1;
      const Pt joint = bodyToFrame(rig, hind ? hipL : shoulderL) + Pt{i < 2 ? 2.5 * l.k : 0, 0};
      rig.legs[static_cast<std::size_t>(i)] =
          makeLeg(l, joint, upper[static_cast<std::size_t>(i)], lower[static_cast<std::size_t>(i)]);
    }
  };
  buildLegs();
  double lowest = -1e9;
  // Larger y is lower. The half leg width is the paw's depth below its point: legShapes shifts the
  // paw ellipse down by 0.05 of the width and gives it a radius of 0.45.
  for (const auto& leg : rig.legs) lowest = std::max(lowest, leg.paw.y + l.legW * l.k * 0.5);
  const double ground = pose.groundY - kOutline * l.k;
  if (pose.action == DogAction::fall) {
    // No paw has to touch anything in a fall, so the height ignores the legs: the collie's centre
    // ends up 33 above the ground line.
    rig.bodyCentre.y = ground - reach * 0.75 - H * 0.6;
  } else {
    // The second value is a minimum height. For the collie it is 27.88 + 3.75 = 31.63; standing,
    // the lowest paw gives about 40.6 and touches the ground, but with the legs tucked up `lowest`
    // drops below the minimum and the paws hover.
    rig.bodyCentre.y = ground - std::max(lowest, reach * 0.82 + H * 0.3);
  }
  // The first set of legs was built around height 0; without this second call they would stay
  // there while the body moves.
  buildLegs();
  rig.headCentre = bodyToFrame(rig, {L * l.neckFwd * 2, -H * l.neckUp * 2});
  return rig;
}

// Paints the breed's patches over the plain coat. Within a breed later patches cover earlier ones,
// so the order counts: the collie's tan cheek has to follow the white muzzle patch it overlaps.
void markings(cairo_t* cr, Breed breed, const Look& l, const Rig& rig) {
  const double L = l.bodyLen * l.k / 2, H = l.bodyH * l.k / 2, r = l.headR * l.k;
  // Fills `shape` in `c`, clipped to the region that `clip` outlines.
  auto clippedFill = [&](const std::function<void()>& clip, const std::function<void()>& shape, Rgba c) {
    // Save and restore are what remove the clip again; cairo can only narrow a clip, so without
    // them the later layers would be cut off too.
    cairo_save(cr);
    cairo_new_path(cr);
    clip();
    cairo_clip(cr);
    cairo_new_path(cr);
    shape();
    setColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  auto inBody = [&](const std::function<void()>& shape, Rgba c) {
    clippedFill(
        [&] {
          torsoPath(cr, l, rig);
          neckPath(cr, l, rig);
        },
        shape, c);
  };
  // Without the muzzle in the clip, a blaze or cheek patch stops at the skull's edge.
  auto inHead = [&](const std::function<void()>& shape, Rgba c, bool withMuzzle) {
    clippedFill(
        [&] {
          skullPath(cr, l, rig);
          if (withMuzzle) muzzlePath(cr, l, rig);
        },
        shape, c);
  };
  // Centre and radii are in body-local units; the patch is stretched and turned with the torso, so
  // it stays in place on the coat during the gallop.
  auto bodyEllipse = [&](Pt c, double rx, double ry) {
    const Pt f = bodyToFrame(rig, c);
    ellipse(cr, f.x, f.y, rx * rig.bodyScale, ry, -rig.pitch);
  };
  auto headEllipse = [&](Pt c, double rx, double ry, double a = 0) {
    const Pt f = headPoint(rig, c);
    ellipse(cr, f.x, f.y, rx, ry, a - rig.headTilt);
  };
  switch (breed) {
    case Breed::jackRussell:
      inBody([&] { bodyEllipse({-L * 0.45, -H * 0.9}, L * 0.42, H * 0.75); }, l.coat2);
      inBody([&] { bodyEllipse({-L * 0.5, -H * 0.75}, L * 0.2, H * 0.35); }, darker(l.coat2, 0.25));
      inHead([&] { headEllipse({-r * 0.05, -r * 0.35}, r * 0.85, r * 0.62, 0.15); }, l.coat2, false);
      inHead([&] { headEllipse({r * 0.35, -r * 0.3}, r * 0.12, r * 0.95); }, l.white, false);  // white blaze
      break;
    case Breed::corgi:
      inBody([&] { bodyEllipse({L * 0.25, H * 0.95}, L * 0.95, H * 0.55); }, l.white);
      inBody([&] { bodyEllipse({L * 1.0, H * 0.35}, L * 0.32, H * 0.8); }, l.white);
      inHead([&] { headEllipse({r * 0.9, r * 0.45}, r * 0.95, r * 0.55); }, l.white, true);
      inHead([&] { headEllipse({r * 0.35, -r * 0.25}, r * 0.13, r * 0.85); }, l.white, false);
      inBody([&] { bodyEllipse({-L * 0.2, -H * 1.0}, L * 0.7, H * 0.3); }, l.coat2);
      break;
    case Breed::collie:
      inBody([&] { bodyEllipse({L * 0.95, H * 0.45}, L * 0.38, H * 1.0); }, l.white);  // chest
      inBody([&] { bodyEllipse({L * 0.8, -H * 0.5}, L * 0.22, H * 0.9); }, l.white);   // collar
      inHead([&] { headEllipse({r * 1.1, r * 0.35}, r * 0.9, r * 0.55); }, l.white, true);
      inHead([&] { headEllipse({r * 0.3, -r * 0.35}, r * 0.13, r * 0.85); }, l.white, false);
      inHead([&] { headEllipse({r * 0.45, r * 0.25}, r * 0.3, r * 0.22); }, l.coat2, false);  // tan cheek
      inHead([&] { headEllipse({r * 0.2, -r * 0.48}, r * 0.16, r * 0.1); }, l.coat2, false);  // tan brow
      break;
    case Breed::boxer:
      inBody([&] { bodyEllipse({L * 0.95, H * 0.5}, L * 0.28, H * 0.95); }, l.white);
      inHead([&] { headEllipse({r * 1.15, r * 0.15}, r * 0.9, r * 0.8); }, l.mask, true);
      inHead([&] { headEllipse({r * 0.35, -r * 0.6}, r * 0.11, r * 0.45); }, l.white, false);
      break;
  }
}

// Only the root of a tuft follows the body; its shape is laid out in frame axes and hangs straight
// down whatever the pitch.
void fluffEdge(cairo_t* cr, const Look& l, const Rig& rig) {
  // Tufts of long fur along the chest, belly and the back of the thighs.
  const double L = l.bodyLen * l.k / 2, H = l.bodyH * l.k / 2;
  const std::array<std::pair<Pt, Rgba>, 4> tufts = {
      std::pair{Pt{L * 0.82, H * 0.85}, l.white}, std::pair{Pt{L * 0.25, H * 1.0}, l.coat},
      std::pair{Pt{-L * 0.2, H * 0.82}, l.coat}, std::pair{Pt{-L * 0.98, H * 0.45}, l.coat}};
  for (const auto& [at, colour] : tufts) {
    const Pt c = bodyToFrame(rig, at);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 4 * l.k, c.y - 1 * l.k);
    cairo_curve_to(cr, c.x - 2 * l.k, c.y + 5 * l.k, c.x + 1 * l.k, c.y + 6 * l.k, c.x + 2 * l.k, c.y + 7 * l.k);
    cairo_curve_to(cr, c.x + 3 * l.k, c.y + 4 * l.k, c.x + 5 * l.k, c.y + 2 * l.k, c.x + 4 * l.k, c.y - 1 * l.k);
    cairo_close_path(cr);
    fillOutlined(cr, colour, palette::outline, kOutline * l.k * 0.8);
  }
}

void face(cairo_t* cr, Breed breed, const Look& l, const Rig& rig) {
  const double r = l.headR * l.k, m = l.muzzleLen * l.k, h = l.muzzleH * l.k;
  const double o = kOutline * l.k;
  // Nose
  const Pt nose = headPoint(rig, {r * 0.45 + m * 1.0, -h * 0.22 + r * 0.05});
  ellipse(cr, nose.x, nose.y, 3.6 * l.k, 2.8 * l.k, -rig.headTilt);
  setColor(cr, l.nose);
  cairo_fill(cr);
  ellipse(cr, nose.x - 0.8 * l.k, nose.y - 1.0 * l.k, 1.2 * l.k, 0.7 * l.k, -rig.headTilt);
  setColor(cr, withAlpha(palette::white, 0.7));
  cairo_fill(cr);
  // Eye
  const Pt eye = headPoint(rig, {r * 0.3, -r * 0.22});
  // Startled eyes get a larger white (3.6 against 3.0) and a smaller pupil (1.4 against 2.0), so
  // white shows all round.
  const double er = (rig.startled ? 3.6 : 3.0) * l.k;
  ellipse(cr, eye.x, eye.y, er, er * 1.1, -rig.headTilt);
  fillOutlined(cr, palette::white, palette::outline, o * 0.7);
  const double pr = (rig.startled ? 1.4 : 2.0) * l.k;
  const Pt pupil = eye + rotate({0.8 * l.k, 0.2 * l.k}, -rig.headTilt);
  ellipse(cr, pupil.x, pupil.y, pr, pr * 1.15);
  setColor(cr, rgb(0x1d120c));
  cairo_fill(cr);
  ellipse(cr, pupil.x + 0.5 * l.k, pupil.y - 0.7 * l.k, 0.6 * l.k, 0.6 * l.k);
  setColor(cr, palette::white);
  cairo_fill(cr);
  // Brow for expression
  if (rig.startled) {
    const Pt b0 = headPoint(rig, {r * 0.05, -r * 0.62}), b1 = headPoint(rig, {r * 0.55, -r * 0.7});
    cairo_move_to(cr, b0.x, b0.y);
    cairo_line_to(cr, b1.x, b1.y);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, o * 0.8);
    cairo_stroke(cr);
  }
  // Mouth
  const Pt m0 = headPoint(rig, {r * 0.45 + m * 0.35, h * 0.35});
  const Pt m1 = headPoint(rig, {r * 0.45 + m * 0.95, h * 0.2});
  if (rig.mouthOpen || rig.startled) {
    // The jaw drops further when startled, and the tongue is left out then.
    const Pt jaw = headPoint(rig, {r * 0.45 + m * 0.75, h * (rig.startled ? 0.95 : 0.75)});
    cairo_move_to(cr, m0.x, m0.y);
    cairo_line_to(cr, m1.x, m1.y);
    cairo_curve_to(cr, m1.x, jaw.y, jaw.x, jaw.y, m0.x, m0.y);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0x7a2a2a), palette::outline, o * 0.7);
    if (!rig.startled) {
      // Tongue out, flapping behind the jaw.
      const Pt t0 = headPoint(rig, {r * 0.45 + m * 0.45, h * 0.45});
      const Pt t1 = headPoint(rig, {r * 0.45 + m * 0.3, h * 1.25});
      cairo_move_to(cr, t0.x - 2 * l.k, t0.y);
      cairo_curve_to(cr, t1.x - 3.5 * l.k, t1.y - 1 * l.k, t1.x + 1.5 * l.k, t1.y + 3 * l.k, t0.x + 3 * l.k, t0.y);
      cairo_close_path(cr);
      fillOutlined(cr, l.tongue, palette::outline, o * 0.7);
    }
  } else {
    const Pt chin = headPoint(rig, {r * 0.45 + m * 0.6, h * 0.5});
    cairo_move_to(cr, m0.x, m0.y);
    cairo_curve_to(cr, chin.x - 2 * l.k, chin.y, chin.x + 2 * l.k, chin.y, m1.x, m1.y);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, o * 0.7);
    cairo_stroke(cr);
  }
  if (breed == Breed::boxer) {
    // Flews: the boxer's square jowl line.
    const Pt j0 = headPoint(rig, {r * 0.5 + m * 0.2, h * 0.1}),
             j1 = headPoint(rig, {r * 0.45 + m * 0.7, h * 0.62});
    cairo_move_to(cr, j0.x, j0.y);
    cairo_curve_to(cr, j0.x, j1.y, j1.x - 3 * l.k, j1.y + 1 * l.k, j1.x, j1.y);
    setColor(cr, rgb(0x5a4035));
    cairo_set_line_width(cr, o * 0.6);
    cairo_stroke(cr);
  }
}

}  // namespace

// Restores the caller's graphics state at the end, but the context's current path is not part of
// that state.
void drawDog(cairo_t* cr, Breed breed, const DogPose& pose) {
  const Look l = lookOf(breed);
  const Rig rig = poseRig(l, pose);
  const double o = kOutline * l.k * 1.1;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  const Rgba farShade = darker(l.coat, 0.28);
  // Applies to the far front leg only; the far hind leg is one shade throughout.
  const Rgba farLower =
      breed == Breed::boxer || breed == Breed::corgi || breed == Breed::collie ? darker(l.white, 0.22) : farShade;
  const Rgba nearLower = breed == Breed::jackRussell ? l.coat : l.white;
  // Far legs, behind everything.
  drawLeg(cr, l, rig.legs[0], farShade, farLower, false);
  drawLeg(cr, l, rig.legs[1], farShade, farShade, true);
  // Far ear behind the head.
  if (l.ear == Ear::erect || l.ear == Ear::tipped) {
    cairo_new_path(cr);
    earPath(cr, l, rig, false);
    fillOutlined(cr, darker(l.coat, 0.2), palette::outline, o);
  }

  const Rgba nearUpper = l.coat;
  const Rgba nearFrontUpper = breed == Breed::corgi || breed == Breed::boxer ? l.white : nearUpper;
  // The boxer's hind leg gets equal upper and lower colours, so legShapes draws no sock on it.
  const Rgba nearHindLower = breed == Breed::jackRussell || breed == Breed::boxer ? l.coat : l.white;

  // The merged silhouette: every part stroked wide first, then filled, so that outlines stay on the outside
  // and the near legs grow out of the body.
  const std::array<std::function<void()>, 4> parts = {
      [&] { tailPath(cr, l, rig); }, [&] { torsoPath(cr, l, rig); }, [&] { neckPath(cr, l, rig); },
      [&] {
        skullPath(cr, l, rig);
        muzzlePath(cr, l, rig);
      }};
  const auto outlinePart = [&](const std::function<void()>& part) {
    cairo_new_path(cr);
    part();
    setColor(cr, palette::outline);
    // The stroke is centred on the edge, so 2 * o leaves a contour of width o once the fill has
    // covered the inner half.
    cairo_set_line_width(cr, 2 * o);
    cairo_stroke(cr);
  };
  const auto fillPart = [&](const std::function<void()>& part) {
    cairo_new_path(cr);
    part();
    setColor(cr, l.coat);
    cairo_fill(cr);
  };
  const std::function<void()> nearEar = [&] { earPath(cr, l, rig, true); };
  // The near legs are outlined before the body is filled, so the fill hides their contour at
  // shoulder and hip. Their own fills follow much later, over markings and shading.
  legOutline(cr, l, rig.legs[3], true);
  legOutline(cr, l, rig.legs[2], false);
  for (const auto& part : parts) outlinePart(part);
  if (l.ear == Ear::erect) outlinePart(nearEar);
  // Starts only after the last outline. Filling each part straight after its stroke would leave
  // contour lines across the joins, such as neck to torso.
  for (const auto& part : parts) fillPart(part);
  if (l.tail == Tail::plume) {
    // The collie's white tail tip.
    cairo_save(cr);
    cairo_new_path(cr);
    tailPath(cr, l, rig);
    // The clip keeps the white disc inside the tail. Its radius of 9 against a length of 34 leaves
    // the root in the coat colour.
    cairo_clip(cr);
    const Pt tip = plumeTip(l, rig);
    ellipse(cr, tip.x, tip.y, 9 * l.k, 9 * l.k);
    setColor(cr, l.white);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  markings(cr, breed, l, rig);
  // Erect ears join the silhouette; their inner side is pink.
  if (l.ear == Ear::erect) {
    // Filled after the markings so that head patches cannot show over the base of the ear.
    fillPart(nearEar);
    cairo_new_path(cr);
    innerEarPath(cr, l, rig);
    setColor(cr, l.innerEar);
    cairo_fill(cr);
  }
  // Soft shading along the belly for volume.
  {
    cairo_save(cr);
    cairo_new_path(cr);
    torsoPath(cr, l, rig);
    cairo_clip(cr);
    const Pt top = bodyToFrame(rig, {0, -l.bodyH * l.k / 2});
    const Pt bottom = bodyToFrame(rig, {0, l.bodyH * l.k / 2});
    // Painted over coat and markings alike, light at the back and dark at the belly, but before
    // the near legs, which stay unshaded.
    setVerticalGradient(cr, top.y, bottom.y, {1, 1, 1, 0.16}, {0, 0, 0, 0.1});
    cairo_paint(cr);
    cairo_restore(cr);
  }
  if (l.fluffy) fluffEdge(cr, l, rig);
  legShapes(cr, l, rig.legs[3], true, 0, nearUpper, nearHindLower);
  {
    // A soft contour marks the near thigh where it lies over the body.
    const Leg& hind = rig.legs[3];
    const Pt seg = hind.knee - hind.joint;
    // Repeats the hind muscle ellipse of legShapes (0.42, 0.62, 1.05). If the numbers differ, the
    // contour no longer lies on the thigh's edge.
    const Pt muscle = hind.joint + seg * 0.42;
    const double segLen = std::hypot(seg.x, seg.y);
    cairo_save(cr);
    cairo_translate(cr, muscle.x, muscle.y);
    cairo_rotate(cr, std::atan2(seg.y, seg.x));
    cairo_scale(cr, segLen * 0.62, l.legW * l.k * 1.05);
    cairo_arc(cr, 0, 0, 1, -2.6, -0.6);
    // Restored before the stroke so that the uneven scaling shapes the arc but not the line's
    // thickness.
    cairo_restore(cr);
    setColor(cr, withAlpha(darker(l.coat, 0.45), 0.55));
    cairo_set_line_width(cr, kOutline * l.k * 0.6);
    cairo_stroke(cr);
  }
  // The near front leg comes last of the legs, so it covers the hind leg where the two cross in
  // the gallop.
  legShapes(cr, l, rig.legs[2], false, 0, nearFrontUpper, nearLower);

  // Near ear over the head.
  if (l.ear != Ear::erect) {
    cairo_new_path(cr);
    earPath(cr, l, rig, true);
    const Rgba earColour = breed == Breed::jackRussell ? darker(l.coat2, 0.15)
                           : breed == Breed::boxer     ? darker(l.coat, 0.15)
                                                       : l.coat;
    fillOutlined(cr, earColour, palette::outline, o);
  }
  face(cr, breed, l, rig);
  cairo_restore(cr);
}

Breed breedOf(const std::string& dogId) {
  static const std::map<std::string, Breed> breeds = {{"jack_russell", Breed::jackRussell},
                                                      {"corgi", Breed::corgi},
                                                      {"border_collie", Breed::collie},
                                                      {"boxer", Breed::boxer}};
  const auto it = breeds.find(dogId);
  // The match is exact. An unknown id stops with an error that names it instead of falling back to
  // another breed.
  if (it == breeds.end()) throw std::runtime_error("assetgen: no drawing for the dog " + dogId);
  return it->second;
}

}  // namespace assetgen
