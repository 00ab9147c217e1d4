/*
 * Builds a track object's collision box and its two picture groups from a definition. The
 * constructor takes offsets, type and height from the base definition, works out the box, then
 * hands over to one of two picture makers, which fetch sprites through the loader and also set the
 * picture box. That box and the front group's position on screen are all that the visibility test
 * reads, so both groups have to be moved together.
 */
#include "game/TrackObject.hpp"

#include <algorithm>

#include "game/TrackSpriteLoader.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/random.hpp"
#include "platform/sprite.hpp"

namespace game {

namespace {

// The sprite is placed by its centre, shifted right by dx. An absent frame yields no sprite and
// adds nothing to the group.
void place(platform::Group& group, const TrackSprite& s, double dx, platform::Point centre) {
  if (!s.sprite) return;
  s.sprite->setX(centre.x + dx);
  s.sprite->setY(centre.y);
  group.insert(s.sprite);
}

}  // namespace

TrackObject::TrackObject(const TrackObjectDef& def, TrackSpriteLoader& loader, const TrackConfig& config)
    : graphicsFront(platform::Group::create()), graphicsBack(platform::Group::create()) {
  // A definition without a base serves as its own base.
  const TrackObjectDef* base = config.baseOf(def);
  if (base == nullptr) base = &def;
  offsetX = base->graphics.offsetX;
  offsetY = base->graphics.offsetY;
  type = base->physics.type;
  // A composed object is its base repeated side by side: a base 40 wide with 3 repetitions gives a
  // box 120 wide.
  const double width = def.primitive ? def.physics.hitWidth : base->physics.hitWidth * def.repetetions;
  const double height = base->physics.hitHeight;
  // With y up, a barrier's box rises from the object's origin, while any other type's box hangs
  // below it, so that its top edge, the surface, lies at y 0.
  if (type == config.constants.objectTypes.BARRIER) {
    collisionRect = {0, 0, width, height};
  } else {
    collisionRect = {0, -height, width, height};
  }
  if (loader.graphics() && base->graphics.hasSheet()) {
    if (def.primitive) {
      makePrimitivePictures(def, loader);
    } else {
      makeComposedPictures(def, *base, loader);
    }
  }
  if (loader.outline()) {
    auto outline = platform::Rect::create(-offsetX, -offsetY - collisionRect.height, collisionRect.width,
                                          collisionRect.height);
    platform::Random& random = platform::current().random();
    outline->setFillColor({static_cast<float>(random.integer(100, 200) / 255.0),
                           static_cast<float>(random.integer(100, 200) / 255.0),
                           static_cast<float>(random.integer(100, 200) / 255.0), 1});
    graphicsFront->insert(outline);
  }
}

TrackObject::~TrackObject() = default;

void TrackObject::makePrimitivePictures(const TrackObjectDef& def, TrackSpriteLoader& loader) {
  const TrackObjectGraphics& g = def.graphics;
  auto get = [&](const std::optional<std::string>& frame) {
    return loader.getSprite(frame, *g.spriteSheetFilePath, *g.spriteSheetFileName, *g.spriteSheetFileType);
  };
  const TrackSprite back = get(g.imageBack);
  place(*graphicsBack, back, 0, back.offset);
  const TrackSprite front = get(g.imageFront);
  place(*graphicsFront, front, 0, front.offset);
  // Only the back picture defines this box. Without one it has no extent, and the visibility test
  // becomes a test of the group's origin alone.
  pictureBox_ = g.imageBack ? Rectangle{back.offset.x, back.offset.y, back.size.width, back.size.height}
                            : Rectangle{0, 0, 0, 0};
  const TrackSprite end = get(g.imageBack2);
  // Centred on the back picture's offset, not its own, so the two share a centre.
  place(*graphicsBack, end, 0, back.offset);
}

void TrackObject::makeComposedPictures(const TrackObjectDef& def, const TrackObjectDef& base,
                                       TrackSpriteLoader& loader) {
  const TrackObjectGraphics& g = base.graphics;
  auto get = [&](const std::optional<std::string>& frame) {
    return loader.getSprite(frame, *g.spriteSheetFilePath, *g.spriteSheetFileName, *g.spriteSheetFileType);
  };
  // At least one copy is drawn even for a count of 0. Copies advance by the hit width, not the
  // picture width, so they line up with the collision box.
  const int n = std::max(1, def.repetetions);
  const double step = base.physics.hitWidth;
  TrackSprite back, front;
  for (int i = 0; i < n; ++i) {
    back = get(g.imageBack);
    place(*graphicsBack, back, i * step, back.offset);
    front = get(g.imageFront);
    place(*graphicsFront, front, i * step, front.offset);
  }
  // The last copy starts (n - 1) steps along: pictures 60 wide, 3 copies and a step of 40 give 60
  // + 80 = 140.
  pictureBox_ = {std::min(front.offset.x, back.offset.x), std::min(front.offset.y, back.offset.y),
                 std::max(front.size.width, back.size.width) + (n - 1) * step,
                 std::max(front.size.height, back.size.height)};
  const TrackSprite end = get(g.imageBack2);
  place(*graphicsBack, end, (n - 1) * step, end.offset);
}

void TrackObject::cleanUp() {
  graphicsFront->removeSelf();
  graphicsBack->removeSelf();
}

void TrackObject::setOnScreenDetector(double left, double right) {
  screenLeft_ = left;
  screenRight_ = right;
}

bool TrackObject::isOnScreen() const {
  const double x = graphicsFront->localToContent({0, 0}).x;
  // Touching an edge does not count: with the default left limit of -45, a box whose right end is
  // at -45 is off screen, and at -44 it is on.
  return pictureBox_.x + x + pictureBox_.width > screenLeft_ && pictureBox_.x + x < screenRight_;
}

}  // namespace game
