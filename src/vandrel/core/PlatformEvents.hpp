#pragma once
// The framework's few points of contact with the platform's event API: subscriptions to runtime events by
// name, the per-frame event, a sprite's frame notifications, touch swallowing and the clock. Everything else
// of the framework goes through here, so a change of the platform's event API stays in one file.
#include <functional>
#include <string>

#include "platform/handle.hpp"
#include "vandrel/core/RuntimeEvent.hpp"

namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace vandrel {

class PlatformEvents final {
 public:
  // Subscribes to the running platform's runtime event of that name; dropping the handle ends it. The
  // handler never consumes the event.
  static platform::Handle subscribe(const std::string& name, std::function<void(const RuntimeEvent&)> handler);
  // The per-frame event, with the frame's time.
  static platform::Handle onEnterFrame(std::function<void(double time)> handler);
  // A platform sprite's notifications: `next` after each frame change, `end` when its sequence has ended.
  static platform::Handle onSpriteFrames(platform::Sprite& sprite, std::function<void()> next,
                                         std::function<void()> end);
  // Makes the object consume every touch and tap that reaches it.
  static void swallowTouches(platform::DisplayObject& object, platform::Handle& touch, platform::Handle& tap);
  // The platform's millisecond clock.
  static double now();
};

}  // namespace vandrel
