#pragma once
// One placed thing of the track: a platform, low ground, an obstacle or a star. Its collision box (track units,
// y up, y the lower edge) is tested against the dog; its back and front picture groups are placed by the scene.
#include <memory>

#include "game/TrackConfig.hpp"
#include "platform/types.hpp"
#include "utils/geom/Rectangle.hpp"

namespace platform {
class Group;
}

namespace game {

class TrackSpriteLoader;

class TrackObject final {
 public:
  TrackObject(const TrackObjectDef& def, TrackSpriteLoader& loader, const TrackConfig& config);
  ~TrackObject();
  TrackObject(const TrackObject&) = delete;
  TrackObject& operator=(const TrackObject&) = delete;

  std::shared_ptr<platform::Group> graphicsFront;
  std::shared_ptr<platform::Group> graphicsBack;
  Rectangle collisionRect;
  int type = 0;
  double offsetX = 0;
  double offsetY = 0;

  // Removes both picture groups from the display.
  void cleanUp();
  // The horizontal extent (content x, left and right) that counts as on screen.
  void setOnScreenDetector(double left, double right);
  // Whether the picture box, from the content position of the front group's origin, overlaps that extent.
  [[nodiscard]] bool isOnScreen() const;
  [[nodiscard]] const Rectangle& pictureBox() const { return pictureBox_; }

 private:
  void makePrimitivePictures(const TrackObjectDef& def, TrackSpriteLoader& loader);
  void makeComposedPictures(const TrackObjectDef& def, const TrackObjectDef& base, TrackSpriteLoader& loader);

  Rectangle pictureBox_{0, 0, 600, 300};
  double screenLeft_ = -45;
  double screenRight_ = 525;
};

}  // namespace game
