#include "vandrel/core/PlatformEvents.hpp"

#include <utility>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite.hpp"

namespace vandrel {

namespace {

RuntimeEvent toRuntimeEvent(const platform::Event& e) {
  RuntimeEvent event(e.name);
  event.time = e.time;
  event.type = e.type;
  event.phase = e.phase;
  event.keyName = e.keyName;
  event.id = e.id;
  event.x = e.x;
  event.y = e.y;
  return event;
}

}  // namespace

platform::Handle PlatformEvents::subscribe(const std::string& name,
                                           std::function<void(const RuntimeEvent&)> handler) {
  return platform::current().runtime().addEventListener(name,
                                                        [handler = std::move(handler)](const platform::Event& e) {
                                                          handler(toRuntimeEvent(e));
                                                          return false;
                                                        });
}

platform::Handle PlatformEvents::onEnterFrame(std::function<void(double time)> handler) {
  return platform::current().runtime().addEventListener("enterFrame",
                                                        [handler = std::move(handler)](const platform::Event& e) {
                                                          handler(e.time);
                                                          return false;
                                                        });
}

platform::Handle PlatformEvents::onSpriteFrames(platform::Sprite& sprite, std::function<void()> next,
                                                std::function<void()> end) {
  return sprite.addEventListener("sprite",
                                 [next = std::move(next), end = std::move(end)](const platform::Event& e) {
                                   if (e.phase == "next" && next) next();
                                   if (e.phase == "end" && end) end();
                                   return false;
                                 });
}

void PlatformEvents::swallowTouches(platform::DisplayObject& object, platform::Handle& touch,
                                    platform::Handle& tap) {
  touch = object.addEventListener("touch", [](const platform::Event&) { return true; });
  tap = object.addEventListener("tap", [](const platform::Event&) { return true; });
}

double PlatformEvents::now() { return platform::current().clock().now(); }

}  // namespace vandrel
