/*
 * Takes each switch through `showScreen`: save the old screen's state in the top history entry,
 * let it clean up, retire it, then create, open and insert the new one. The named openers also
 * record a history entry; `back` has just popped one and does not. The later steps run inside the
 * old screen's done callback, so a screen that withholds it stays current and holds up the switch.
 */
#include "screens/ScreenController.hpp"

#include "platform/platform.hpp"
#include "platform/timers.hpp"
#include "screens/ScreenFactory.hpp"

namespace game {

std::shared_ptr<ScreenController> ScreenController::create(Factory factory) {
  return std::make_shared<ScreenController>(Token{}, std::move(factory));
}

ScreenController::ScreenController(Token, Factory factory)
    : factory_(factory ? std::move(factory) : Factory(ScreenFactory::create)) {}

ScreenController::~ScreenController() = default;

void ScreenController::menuScreen(const ScreenStateData& data) { showScreen(ScreenName::MenuScreen, true, data); }
void ScreenController::infoScreen(const ScreenStateData& data) { showScreen(ScreenName::InfoScreen, true, data); }
void ScreenController::selectDogScreen(const ScreenStateData& data) {
  showScreen(ScreenName::SelectDogScreen, true, data);
}
void ScreenController::selectThemeScreen(const ScreenStateData& data) {
  showScreen(ScreenName::SelectThemeScreen, true, data);
}
void ScreenController::gameScreen(const ScreenStateData& data) { showScreen(ScreenName::GameScreen, true, data); }
void ScreenController::petShopScreen(const ScreenStateData& data) {
  showScreen(ScreenName::PetShopScreen, true, data);
}

void ScreenController::back() {
  // `pop` returns a copy, so the saved data survives the write that `showScreen` makes to the
  // entry now on top.
  const auto previous = history_.pop();
  if (previous) showScreen(previous->name, false, previous->data);
}

void ScreenController::appSuspended() {
  // The local pointer keeps the screen alive even if its handler switches to another one.
  const std::shared_ptr<IScreen> screen = currentScreen_;
  if (screen && screen->hasOnAppSuspended()) screen->onAppSuspended();
}

void ScreenController::appExiting() {
  const std::shared_ptr<IScreen> screen = currentScreen_;
  if (screen) screen->onAppExiting();
}

void ScreenController::retire(const std::shared_ptr<IScreen>& old) {
  remove(*old);
  currentScreen_.reset();
  // The old screen may be the caller (a handler of its own): it is destroyed on the next frame.
  retired_.push_back(old);
  // One pending timer serves all screens retired before it fires.
  if (!reaper_.active() && platform::hasCurrent()) {
    reaper_ = platform::current().timers().performWithDelay(
        0, [this](const platform::TimerEvent&) { retired_.clear(); });
  }
}

void ScreenController::showScreen(ScreenName name, bool push, const ScreenStateData& data) {
  [[maybe_unused]] const auto self = shared_from_this();
  // A copy: the caller's data may live in a history entry that the switch rewrites.
  auto openNew = [this, name, push, state = data] {
    std::shared_ptr<IScreen> screen = factory_(name);
    // Set before `init`, because a screen may call ready at once and its `open` then already finds
    // itself current.
    currentScreen_ = screen;
    // Weak, so a ready callback that comes after the screen is gone does nothing.
    std::weak_ptr<IScreen> weak = screen;
    screen->init([weak, state] {
      if (auto s = weak.lock()) s->open(state);
    });
    insert(screen);
    // The data starts as null and is filled in when the screen is left.
    if (push) history_.push(name, nullptr);
  };
  if (!currentScreen_) {
    openNew();
    return;
  }
  const std::shared_ptr<IScreen> old = currentScreen_;
  history_.updateLastScreenStateData(old->getCurrentStateData());
  old->cleanUp([this, old, openNew] {
    retire(old);
    openNew();
  });
}

}  // namespace game
