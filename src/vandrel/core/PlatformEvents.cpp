/*
 * Translates the platform's typed events into RuntimeEvent records and passes them to the
 * framework's handlers. subscribe() picks the registration by event name, wraps the handler in a
 * lambda that fills in the fields this kind of event has, and returns the platform's handle for
 * it. The other functions skip the record and call plain callbacks or answer the platform
 * directly. No state is kept here: a subscription lives in its handle, and the running platform is
 * looked up at each call.
 */
#include "vandrel/core/PlatformEvents.hpp"

#include <utility>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite.hpp"

namespace vandrel {

namespace {

// Fills in what all runtime events share; fields a kind does not set keep their defaults, such as
// an empty phase for a tap.
RuntimeEvent named(const std::string& name, double time) {
  RuntimeEvent event(name);
  event.time = time;
  return event;
}

}  // namespace

platform::Handle PlatformEvents::subscribe(const std::string& name,
                                           std::function<void(const RuntimeEvent&)> handler) {
  auto& runtime = platform::current().runtime();
  // The names are compared exactly, and the handler is moved into the one branch that matches. The
  // lambdas hold their own copy of the name, since the caller's string may be gone when an event
  // arrives.
  if (name == "enterFrame") {
    return runtime.addFrameListener(
        [name, handler = std::move(handler)](const platform::FrameEvent& e) { handler(named(name, e.time)); });
  }
  if (name == "system") {
    return runtime.addSystemListener([name, handler = std::move(handler)](const platform::SystemEvent& e) {
      RuntimeEvent event = named(name, e.time);
      event.type = platform::nameOf(e.type);
      handler(event);
    });
  }
  if (name == "memoryWarning") {
    return runtime.addMemoryWarningListener(
        [name, handler = std::move(handler)](const platform::MemoryWarningEvent& e) {
          handler(named(name, e.time));
        });
  }
  if (name == "key") {
    return runtime.addKeyListener([name, handler = std::move(handler)](const platform::KeyEvent& e) {
      RuntimeEvent event = named(name, e.time);
      event.phase = platform::nameOf(e.phase);
      event.keyName = e.keyName;
      handler(event);
      // Returning false leaves the event unconsumed, whatever the handler did; the touch and tap
      // branches do the same.
      return false;
    });
  }
  if (name == "touch") {
    return runtime.addTouchListener([name, handler = std::move(handler)](platform::TouchEvent& e) {
      RuntimeEvent event = named(name, e.time);
      event.phase = platform::nameOf(e.phase);
      event.id = e.id;
      event.x = e.x;
      event.y = e.y;
      handler(event);
      return false;
    });
  }
  if (name == "tap") {
    return runtime.addTapListener([name, handler = std::move(handler)](platform::TapEvent& e) {
      RuntimeEvent event = named(name, e.time);
      event.id = e.id;
      event.x = e.x;
      event.y = e.y;
      handler(event);
      return false;
    });
  }
  // The empty handle is the sole sign of an unknown name, as nothing is thrown or logged. The
  // handler is dropped with the call.
  return {};  // the platform has no runtime event of that name: nothing to hear
}

platform::Handle PlatformEvents::onEnterFrame(std::function<void(double time)> handler) {
  return platform::current().runtime().addFrameListener(
      [handler = std::move(handler)](const platform::FrameEvent& e) { handler(e.time); });
}

// Either callback may be empty. Each is tested before its call because calling an empty
// std::function throws, and phases other than Next and End are ignored.
platform::Handle PlatformEvents::onSpriteFrames(platform::Sprite& sprite, std::function<void()> next,
                                                std::function<void()> end) {
  return sprite.addSpriteListener([next = std::move(next), end = std::move(end)](const platform::SpriteEvent& e) {
    if (e.phase == platform::SpritePhase::Next && next) next();
    if (e.phase == platform::SpritePhase::End && end) end();
  });
}

// Returning true consumes the event, so it does not reach the "touch" and "tap" listeners of
// subscribe(), which hear what no display object consumed. The two registrations are handed back
// through the references, replacing what the handles held.
void PlatformEvents::swallowTouches(platform::DisplayObject& object, platform::Handle& touch,
                                    platform::Handle& tap) {
  touch = object.addTouchListener([](platform::TouchEvent&) { return true; });
  tap = object.addTapListener([](platform::TapEvent&) { return true; });
}

double PlatformEvents::now() { return platform::current().clock().now(); }

}  // namespace vandrel
