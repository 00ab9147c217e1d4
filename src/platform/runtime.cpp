/*
 * Routes injected touches, taps, keys, system events and frames to display objects and listeners,
 * and settles what happens when the stage focus changes in the middle of it. A touch goes to its
 * focused object if there is one, else to the hit test, then to the runtime's listeners. Handlers
 * may call back into the runtime, so each dispatch raises a shared depth counter; focus losses are
 * queued meanwhile and sent as Cancelled events by flushCancels() once the counter is back at
 * zero. That is why the entry points close their DepthGuard before they call flushCancels().
 */
#include "platform/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/listener_list.hpp"

namespace platform {

namespace {

struct TouchState {
  double xStart = 0, yStart = 0;
  double startTime = 0;
  double x = 0, y = 0;  // last position
  // The object the touch was last delivered to through the focus; `held` tells an empty pointer from one
  // whose object has died.
  std::weak_ptr<DisplayObject> holder{};
  bool held = false;
  bool orphaned = false;  // its holder was detached or destroyed: the rest of the touch goes nowhere
};

// Whether the object still hangs under `root` (a candidate may be detached by an earlier handler).
bool attachedTo(const DisplayObject& object, const Group& root) {
  const DisplayObject* node = &object;
  while (node->parent() != nullptr) node = node->parent();
  return node == &root;
}

}  // namespace

struct Runtime::Impl {
  Impl(Clock& c, Stage& s) : clock(c), stage(s) {}

  Clock& clock;
  Stage& stage;

  ListenerList<void(const FrameEvent&)> frameListeners;
  ConsumerList<bool(TouchEvent&)> touchListeners;
  ConsumerList<bool(TapEvent&)> tapListeners;
  ConsumerList<bool(const KeyEvent&)> keyListeners;
  ListenerList<void(const SystemEvent&)> systemListeners;
  std::function<void(const SystemEvent&)> systemEpilogue;
  ListenerList<void(const MemoryWarningEvent&)> memoryListeners;

  ListenerList<void(const FrameEvent&)>::Snapshot frameSnapshot;
  // An empty snapshot is a valid one (no listeners), so a flag tells whether beginFrame() has run.
  bool haveFrameSnapshot = false;

  std::map<int, TouchState> touches;  // touches going on
  std::weak_ptr<DisplayObject> globalFocus;
  std::map<int, std::weak_ptr<DisplayObject>> idFocus;

  // The reference is weak, so a queued event does not keep alive an object that its owner drops
  // before the flush.
  struct PendingCancel {
    std::weak_ptr<DisplayObject> object;
    int id = 0;
  };
  std::vector<PendingCancel> pending;
  int depth = 0;  // dispatches in progress
  bool flushing = false;
  const DisplayObject* cancelling = nullptr;  // the object receiving its focus-loss "cancelled" right now

  // Lowers the counter on every way out, exceptions included; a count left above zero would hold
  // back all later Cancelled events.
  struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
  };

  [[nodiscard]] std::shared_ptr<DisplayObject> effectiveFocus(int id) const {
    // A per-id focus whose object has died does not block the lookup: it falls through to the
    // focus for all touches.
    if (auto it = idFocus.find(id); it != idFocus.end())
      if (auto object = it->second.lock()) return object;
    return globalFocus.lock();
  }

  [[nodiscard]] bool onStage(const DisplayObject& object) const {
    return attachedTo(object, stage) || attachedTo(object, stage.overlay());
  }

  static TouchEvent touchEvent(TouchPhase phase, int id, const TouchState& t, double now) {
    TouchEvent event;
    event.phase = phase;
    event.id = id;
    event.x = t.x;
    event.y = t.y;
    event.xStart = t.xStart;
    event.yStart = t.yStart;
    event.time = now;
    return event;
  }

  // Hit-test candidates front to back until one consumes.
  template <typename E, typename Deliver>
  bool deliverToCandidates(E& event, Deliver deliver) {
    const Group& root = stage.overlayActive() ? static_cast<const Group&>(stage.overlay()) : stage;
    const auto candidates = hitTestStage(stage, {event.x, event.y});
    for (const auto& candidate : candidates) {
      if (!attachedTo(*candidate, root)) continue;
      if (deliver(*candidate, event)) return true;
    }
    return false;
  }

  // Drops every focus `object` holds for touch `id`.
  void dropFocus(const DisplayObject& object, int id) {
    // Only this id's entry goes; an entry the object has under another id is left for that touch's
    // own next event.
    if (auto it = idFocus.find(id); it != idFocus.end() && it->second.lock().get() == &object) idFocus.erase(it);
    if (globalFocus.lock().get() == &object) globalFocus.reset();
  }

  void deliverTouch(TouchEvent& event, TouchState* touch) {
    if (touch != nullptr && touch->orphaned) return;
    if (auto focused = effectiveFocus(event.id)) {
      if (!onStage(*focused)) {
        // The bookkeeping is done before the handler runs: the handler may end this touch through
        // a nested call, which erases the entry `touch` points to.
        dropFocus(*focused, event.id);
        if (touch != nullptr) touch->orphaned = true;
        TouchEvent cancel = event;
        cancel.phase = TouchPhase::Cancelled;
        focused->dispatchTouch(cancel);
        return;
      }
      if (touch != nullptr) {
        touch->holder = focused;
        touch->held = true;
      }
      focused->dispatchTouch(event);
      return;
    }
    // Example: A has the focus at Began and is destroyed before Moved. effectiveFocus() then finds
    // nothing, but held is true and holder has expired, so Moved and the rest of the touch are
    // swallowed instead of reaching whatever lies beneath.
    if (touch != nullptr && touch->held && touch->holder.expired()) {
      touch->orphaned = true;
      return;
    }
    if (deliverToCandidates(event, [](DisplayObject& o, TouchEvent& e) { return o.dispatchTouch(e); })) return;
    if (!stage.overlayActive()) touchListeners.dispatch(event);
  }

  // `modal`: the overlay was active when the touch ended; the tap then never reaches the stage or the
  // runtime, even when the touch's own end closed the overlay (an alert's button).
  void deliverTap(TapEvent& event, bool modal) {
    if (modal && !stage.overlayActive()) return;
    if (deliverToCandidates(event, [](DisplayObject& o, TapEvent& e) { return o.dispatchTap(e); })) return;
    if (!stage.overlayActive()) tapListeners.dispatch(event);
  }

  // Notes the holders a focus change leaves behind; a touch whose focus was released on purpose is no longer
  // held, so its rest goes to the hit test again.
  void noteLosses(const std::map<int, std::shared_ptr<DisplayObject>>& before) {
    for (const auto& [id, object] : before) {
      if (auto t = touches.find(id); t != touches.end()) {
        // Resetting held here is what separates a release from a death: after setFocus(nullptr)
        // the expiry test in deliverTouch() no longer applies.
        const auto now = effectiveFocus(id);
        t->second.holder = now;
        t->second.held = now != nullptr;
      }
      // Compares the effective focus, not the entry that was changed: with A focused for id 1 and
      // B for all touches, clearing id 1 moves the touch to B and queues a Cancelled for A.
      if (!object || effectiveFocus(id) == object) continue;
      const bool queued =
          std::any_of(pending.begin(), pending.end(), [&, id = id, &object = object](const PendingCancel& p) {
            return p.id == id && p.object.lock() == object;
          });
      if (!queued) pending.push_back({object, id});
    }
  }

  // Delivers the "cancelled" events of lost focus, unless the touch has ended meanwhile or the object has the
  // focus again.
  void flushCancels() {
    // During a dispatch the queue just waits for the outermost caller to flush it; a focus change
    // made by a Cancelled handler is picked up by the loop below, which is already running.
    if (depth > 0 || flushing) return;
    flushing = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{flushing};
    while (!pending.empty()) {
      // Copied and removed first, since the handler can append to the queue through setFocus().
      const PendingCancel p = pending.front();
      pending.erase(pending.begin());
      auto object = p.object.lock();
      auto touch = touches.find(p.id);
      if (!object || touch == touches.end() || effectiveFocus(p.id) == object) continue;
      TouchEvent event = touchEvent(TouchPhase::Cancelled, p.id, touch->second, clock.now());
      DepthGuard guard(depth);
      // Lets setFocus() recognise a release made while this object handles its Cancelled; Clear
      // resets it even when the handler throws.
      cancelling = object.get();
      struct Clear {
        const DisplayObject*& slot;
        ~Clear() { slot = nullptr; }
      } clear{cancelling};
      object->dispatchTouch(event);
    }
  }
};

Runtime::Runtime(Clock& clock, Stage& stage) : impl_(std::make_unique<Impl>(clock, stage)) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
Runtime::~Runtime() = default;

Handle Runtime::addFrameListener(FrameListener listener) { return impl_->frameListeners.add(std::move(listener)); }
std::size_t Runtime::frameListenerCount() const { return impl_->frameListeners.size(); }
Handle Runtime::addTouchListener(TouchListener listener) { return impl_->touchListeners.add(std::move(listener)); }
Handle Runtime::addTapListener(TapListener listener) { return impl_->tapListeners.add(std::move(listener)); }
Handle Runtime::addKeyListener(KeyListener listener) { return impl_->keyListeners.add(std::move(listener)); }
Handle Runtime::addSystemListener(SystemListener listener) {
  return impl_->systemListeners.add(std::move(listener));
}
void Runtime::setSystemEpilogue(SystemListener epilogue) { impl_->systemEpilogue = std::move(epilogue); }
Handle Runtime::addMemoryWarningListener(MemoryWarningListener listener) {
  return impl_->memoryListeners.add(std::move(listener));
}

void Runtime::beginFrame(double) {
  impl_->frameSnapshot = impl_->frameListeners.snapshot();
  impl_->haveFrameSnapshot = true;
}

void Runtime::dispatchEnterFrame(double now) {
  if (!impl_->haveFrameSnapshot) beginFrame(now);
  // Moved out before the listeners run, so that a listener calling beginFrame() fills a new
  // snapshot for the next frame rather than changing the one being walked.
  const auto snapshot = std::move(impl_->frameSnapshot);
  impl_->frameSnapshot.clear();
  impl_->haveFrameSnapshot = false;
  const FrameEvent event{now};
  {
    Impl::DepthGuard guard(impl_->depth);
    ListenerList<void(const FrameEvent&)>::dispatch(snapshot, event);
  }
  impl_->flushCancels();
}

void Runtime::injectTouch(TouchPhase phase, int id, double x, double y) {
  Impl& m = *impl_;
  const double now = m.clock.now();

  // Used as it is for Began, and for an id with no touch going on: the event's start point is then
  // its own position.
  TouchState state{x, y, now, x, y};
  bool known = false;
  if (phase == TouchPhase::Began) {
    // A second Began for the same id starts the touch afresh, dropping its holder and orphaned
    // state.
    m.touches[id] = state;
  } else if (auto it = m.touches.find(id); it != m.touches.end()) {
    it->second.x = x;
    it->second.y = y;
    state = it->second;
    known = true;
  }

  TouchEvent event = Impl::touchEvent(phase, id, state, now);
  // Read before the delivery, because a handler may close the overlay.
  const bool modal = m.stage.overlayActive();
  {
    Impl::DepthGuard guard(m.depth);
    auto it = m.touches.find(id);
    m.deliverTouch(event, it == m.touches.end() ? nullptr : &it->second);
  }

  bool orphaned = false;
  if (auto it = m.touches.find(id); it != m.touches.end()) orphaned = it->second.orphaned;
  const bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  // The touch leaves the map before the flush, so an object that lost the focus during this last
  // event gets no Cancelled after it.
  if (finished) {
    m.touches.erase(id);
    m.idFocus.erase(id);
    if (m.touches.empty()) m.globalFocus.reset();
  }
  m.flushCancels();

  // Needs a touch whose Began was seen. From a start at x 100, an end at 109 can be a tap and one
  // at 110 cannot; exactly 400 ms still counts.
  if (phase == TouchPhase::Ended && known && !orphaned && std::abs(x - state.xStart) < tapDistance &&
      std::abs(y - state.yStart) < tapDistance && now - state.startTime <= tapTime) {
    TapEvent tap;
    tap.id = id;
    tap.x = x;
    tap.y = y;
    tap.xStart = state.xStart;
    tap.yStart = state.yStart;
    tap.numTaps = 1;
    tap.time = now;
    {
      Impl::DepthGuard guard(m.depth);
      m.deliverTap(tap, modal);
    }
    m.flushCancels();
  }
}

void Runtime::setFocus(std::shared_ptr<DisplayObject> object, std::optional<int> touchId) {
  Impl& m = *impl_;
  std::map<int, std::shared_ptr<DisplayObject>> before;
  // Strong references keep the old holders alive for the comparison in noteLosses(), after the
  // focus itself was replaced.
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

bool Runtime::injectKey(KeyPhase phase, const std::string& keyName) {
  if (impl_->stage.overlayActive()) return true;
  const KeyEvent event{phase, keyName, impl_->clock.now()};
  bool consumed = false;
  {
    Impl::DepthGuard guard(impl_->depth);
    consumed = impl_->keyListeners.dispatch(event);
  }
  impl_->flushCancels();
  return consumed;
}

void Runtime::injectSystem(SystemEventType type) {
  const SystemEvent event{type, impl_->clock.now()};
  {
    Impl::DepthGuard guard(impl_->depth);
    impl_->systemListeners.dispatch(event);
  }
  impl_->flushCancels();
  // Runs after the flush, so when no outer dispatch is going on, the Cancelled handlers have
  // finished by then.
  if (impl_->systemEpilogue) impl_->systemEpilogue(event);
}

void Runtime::injectMemoryWarning() {
  const MemoryWarningEvent event{impl_->clock.now()};
  {
    Impl::DepthGuard guard(impl_->depth);
    impl_->memoryListeners.dispatch(event);
  }
  impl_->flushCancels();
}

}  // namespace platform
