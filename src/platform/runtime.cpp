#include "platform/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/display.hpp"

namespace platform {

namespace {

struct Entry {
  Listener fn;
  bool alive = true;
  std::weak_ptr<Handle::State> token;
};

using EntryList = std::vector<std::shared_ptr<Entry>>;

struct Registry {
  std::map<std::string, EntryList, std::less<>> byName;  // registration order

  void remove(const std::string& name, Entry* e) {
    e->alive = false;
    auto it = byName.find(name);
    if (it == byName.end()) return;
    std::erase_if(it->second, [e](const std::shared_ptr<Entry>& p) { return p.get() == e; });
    if (it->second.empty()) byName.erase(it);
  }
};

struct TouchState {
  double xStart = 0, yStart = 0;
  double startTime = 0;
  double x = 0, y = 0;  // last position
};

bool isTouchPhase(const std::string& phase) {
  return phase == "began" || phase == "moved" || phase == "ended" || phase == "cancelled";
}

// Events that one listener consumes; the others are broadcast to every listener.
bool newestFirst(const std::string& name) { return name == "key" || name == "touch" || name == "tap"; }

// Whether the object still hangs under `root` (a candidate may be detached by an earlier handler).
bool attachedTo(const DisplayObject& object, const Group& root) {
  const DisplayObject* node = &object;
  while (node->parent() != nullptr) node = node->parent();
  return node == &root;
}

}  // namespace

struct Runtime::Impl {
  Impl(Clock& c, Stage& s) : clock(c), stage(s), registry(std::make_shared<Registry>()) {}

  Clock& clock;
  Stage& stage;
  std::shared_ptr<Registry> registry;

  EntryList frameSnapshot;
  bool haveFrameSnapshot = false;

  std::map<int, TouchState> touches;  // touches going on
  std::weak_ptr<DisplayObject> globalFocus;
  std::map<int, std::weak_ptr<DisplayObject>> idFocus;

  struct PendingCancel {
    std::weak_ptr<DisplayObject> object;
    int id = 0;
  };
  std::vector<PendingCancel> pending;
  int depth = 0;  // dispatches in progress
  bool flushing = false;
  const DisplayObject* cancelling = nullptr;  // the object receiving its focus-loss "cancelled" right now

  struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
  };

  [[nodiscard]] std::shared_ptr<DisplayObject> effectiveFocus(int id) const {
    if (auto it = idFocus.find(id); it != idFocus.end())
      if (auto object = it->second.lock()) return object;
    return globalFocus.lock();
  }

  bool callListeners(const std::string& name, Event& event) {
    auto it = registry->byName.find(name);
    if (it == registry->byName.end()) return false;
    const EntryList snapshot = it->second;
    return walk(snapshot, newestFirst(name), event);
  }

  static bool walk(const EntryList& snapshot, bool oneConsumer, Event& event) {
    if (oneConsumer) {
      for (auto e = snapshot.rbegin(); e != snapshot.rend(); ++e)
        if ((*e)->alive && (*e)->fn(event)) return true;
      return false;
    }
    bool consumed = false;
    for (const auto& e : snapshot)
      if (e->alive && e->fn(event)) consumed = true;
    return consumed;
  }

  Event touchEvent(const std::string& phase, int id, const TouchState& t, double now) const {
    Event event;
    event.name = "touch";
    event.phase = phase;
    event.id = id;
    event.x = t.x;
    event.y = t.y;
    event.xStart = t.xStart;
    event.yStart = t.yStart;
    event.time = now;
    return event;
  }

  // Hit-test candidates that listen for `listening` (all when empty), front to back, until one consumes.
  bool deliverToCandidates(Event& event, const std::string& listening) {
    const Group& root = stage.overlayActive() ? static_cast<const Group&>(stage.overlay()) : stage;
    const auto candidates = hitTestStage(stage, {event.x, event.y});
    for (const auto& candidate : candidates) {
      if (!attachedTo(*candidate, root)) continue;
      if (!listening.empty() && !candidate->hasEventListener(listening)) continue;
      if (candidate->dispatchEvent(event)) return true;
    }
    return false;
  }

  void deliverTouch(Event& event) {
    if (auto focused = effectiveFocus(event.id)) {
      focused->dispatchEvent(event);
      return;
    }
    if (deliverToCandidates(event, "")) return;
    callListeners("touch", event);
  }

  void deliverTap(Event& event) {
    if (deliverToCandidates(event, "tap")) return;
    callListeners("tap", event);
  }

  void noteLosses(const std::map<int, std::shared_ptr<DisplayObject>>& before) {
    for (const auto& entry : before) {
      const int id = entry.first;
      const auto& object = entry.second;
      if (!object || effectiveFocus(id) == object) continue;
      const bool queued = std::any_of(pending.begin(), pending.end(), [&](const PendingCancel& p) {
        return p.id == id && p.object.lock() == object;
      });
      if (!queued) pending.push_back({object, id});
    }
  }

  // Delivers the "cancelled" events of lost focus, unless the touch has ended meanwhile or the object has the
  // focus again.
  void flushCancels() {
    if (depth > 0 || flushing) return;
    flushing = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{flushing};
    while (!pending.empty()) {
      const PendingCancel p = pending.front();
      pending.erase(pending.begin());
      auto object = p.object.lock();
      auto touch = touches.find(p.id);
      if (!object || touch == touches.end() || effectiveFocus(p.id) == object) continue;
      Event event = touchEvent("cancelled", p.id, touch->second, clock.now());
      DepthGuard guard(depth);
      cancelling = object.get();
      struct Clear {
        const DisplayObject*& slot;
        ~Clear() { slot = nullptr; }
      } clear{cancelling};
      object->dispatchEvent(event);
    }
  }
};

Runtime::Runtime(Clock& clock, Stage& stage) : impl_(std::make_unique<Impl>(clock, stage)) {}

Runtime::~Runtime() {
  for (const auto& [name, list] : impl_->registry->byName)
    for (const auto& e : list) Handle::markDone(e->token);
}

Handle Runtime::addEventListener(const std::string& name, Listener listener) {
  if (!listener) throw ContractError("Runtime: no listener for \"" + name + "\"");
  auto entry = std::make_shared<Entry>();
  entry->fn = std::move(listener);
  std::weak_ptr<Registry> weakRegistry = impl_->registry;
  std::weak_ptr<Entry> weakEntry = entry;
  Handle handle([weakRegistry, weakEntry, name] {
    auto r = weakRegistry.lock();
    auto e = weakEntry.lock();
    if (r && e && e->alive) r->remove(name, e.get());
  });
  entry->token = handle.token();
  impl_->registry->byName[name].push_back(std::move(entry));
  return handle;
}

bool Runtime::hasEventListener(const std::string& name) const { return impl_->registry->byName.contains(name); }

void Runtime::beginFrame(double) {
  auto it = impl_->registry->byName.find("enterFrame");
  impl_->frameSnapshot = it == impl_->registry->byName.end() ? EntryList{} : it->second;
  impl_->haveFrameSnapshot = true;
}

void Runtime::dispatchEnterFrame(double now) {
  if (!impl_->haveFrameSnapshot) beginFrame(now);
  const EntryList snapshot = std::move(impl_->frameSnapshot);
  impl_->frameSnapshot.clear();
  impl_->haveFrameSnapshot = false;
  Event event;
  event.name = "enterFrame";
  event.time = now;
  {
    Impl::DepthGuard guard(impl_->depth);
    Impl::walk(snapshot, false, event);
  }
  impl_->flushCancels();
}

void Runtime::injectTouch(const std::string& phase, int id, double x, double y) {
  if (!isTouchPhase(phase)) throw ContractError("Runtime: unknown touch phase \"" + phase + "\"");
  Impl& m = *impl_;
  const double now = m.clock.now();

  TouchState state{x, y, now, x, y};
  bool known = false;
  if (phase == "began") {
    m.touches[id] = state;
  } else if (auto it = m.touches.find(id); it != m.touches.end()) {
    it->second.x = x;
    it->second.y = y;
    state = it->second;
    known = true;
  }

  Event event = m.touchEvent(phase, id, state, now);
  {
    Impl::DepthGuard guard(m.depth);
    m.deliverTouch(event);
  }

  const bool finished = phase == "ended" || phase == "cancelled";
  if (finished) {
    m.touches.erase(id);
    m.idFocus.erase(id);
    if (m.touches.empty()) m.globalFocus.reset();
  }
  m.flushCancels();

  if (phase == "ended" && known && std::abs(x - state.xStart) < tapDistance &&
      std::abs(y - state.yStart) < tapDistance && now - state.startTime <= tapTime) {
    Event tap;
    tap.name = "tap";
    tap.id = id;
    tap.x = x;
    tap.y = y;
    tap.xStart = state.xStart;
    tap.yStart = state.yStart;
    tap.numTaps = 1;
    tap.time = now;
    {
      Impl::DepthGuard guard(m.depth);
      m.deliverTap(tap);
    }
    m.flushCancels();
  }
}

void Runtime::setFocus(std::shared_ptr<DisplayObject> object, std::optional<int> touchId) {
  Impl& m = *impl_;
  std::map<int, std::shared_ptr<DisplayObject>> before;
  for (const auto& [id, touch] : m.touches) before[id] = m.effectiveFocus(id);

  if (!object && m.cancelling != nullptr) {
    // The loser of the focus answering its "cancelled" with a release: it gives up only what it still holds,
    // never the new holder's focus.
    const DisplayObject* loser = m.cancelling;
    const auto heldByLoser = [loser](const std::weak_ptr<DisplayObject>& f) { return f.lock().get() == loser; };
    if (touchId) {
      if (auto it = m.idFocus.find(*touchId); it != m.idFocus.end() && heldByLoser(it->second))
        m.idFocus.erase(it);
    } else {
      std::erase_if(m.idFocus, [&](const auto& entry) { return heldByLoser(entry.second); });
      if (heldByLoser(m.globalFocus)) m.globalFocus.reset();
    }
  } else if (touchId) {
    if (object)
      m.idFocus[*touchId] = object;
    else
      m.idFocus.erase(*touchId);
  } else {
    m.idFocus.clear();
    m.globalFocus = object;
  }

  m.noteLosses(before);
  m.flushCancels();
}

std::shared_ptr<DisplayObject> Runtime::focus(std::optional<int> touchId) const {
  return touchId ? impl_->effectiveFocus(*touchId) : impl_->globalFocus.lock();
}

bool Runtime::injectKey(const std::string& phase, const std::string& keyName) {
  Event event;
  event.name = "key";
  event.phase = phase;
  event.keyName = keyName;
  event.time = impl_->clock.now();
  return dispatchEvent(event);
}

void Runtime::injectSystem(const std::string& type) {
  Event event;
  event.name = "system";
  event.type = type;
  event.time = impl_->clock.now();
  dispatchEvent(event);
}

void Runtime::injectMemoryWarning() {
  Event event;
  event.name = "memoryWarning";
  event.time = impl_->clock.now();
  dispatchEvent(event);
}

bool Runtime::dispatchEvent(Event& event) {
  bool consumed = false;
  {
    Impl::DepthGuard guard(impl_->depth);
    consumed = impl_->callListeners(event.name, event);
  }
  impl_->flushCancels();
  return consumed;
}

}  // namespace platform
