#pragma once
// The dialogs' headless fixture: the application started on the driver, the dialog layer in place, a probe
// beneath it that counts every touch, tap and back key reaching the screens (as a game screen's pause button
// or key handler would), and the results each opened dialog reports.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "gui/dialogs/DialogBase.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "net/Facebook.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/runtime.hpp"
#include "support/headless_driver.hpp"

namespace game::dialogtest {

inline testsupport::DriverOptions onProfile(std::string platformName) {
  testsupport::DriverOptions options;
  options.platformName = std::move(platformName);
  return options;
}

class DialogFixture : public ::testing::Test {
 protected:
  explicit DialogFixture(testsupport::DriverOptions options = {}) : driver(std::move(options)) {
    AppController::reset();
    Facebook::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver.runFrames(2);
    layer = AppController::windowController;
    // Beneath the dialogs: a full-screen catcher in the screens' layer and the runtime's own listeners.
    probe = platform::Rect::create(-100, -100, 700, 500);
    probe->setFillColor({0, 0, 0, 0});
    probe->setHitTestable(true);
    probeTouch = probe->addTouchListener([this](platform::TouchEvent&) { return ++beneath, true; });
    probeTap = probe->addTapListener([this](platform::TapEvent&) { return ++beneath, true; });
    AppController::rootGroup()->insert(0, probe);
    runtimeTouch = driver.platform().runtime().addTouchListener([this](platform::TouchEvent&) {
      ++beneath;
      return false;
    });
    screenKeys = driver.platform().runtime().addKeyListener([this](const platform::KeyEvent& event) {
      if (event.keyName != "back") return false;
      ++(event.phase == platform::KeyPhase::Down ? backsBeneath : backUpsBeneath);
      return true;
    });
  }
  ~DialogFixture() override {
    AppController::reset();
    Facebook::reset();
    AppController::setDebug(std::nullopt);
    Session::language.reset();
  }

  // A callback that records every result.
  DialogCallback recorder() {
    return [this](const std::string& result) { results.push_back(result); };
  }
  // The dialogs open in the layer, bottom to top.
  [[nodiscard]] std::vector<std::shared_ptr<DialogBase>> openDialogs() const {
    std::vector<std::shared_ptr<DialogBase>> open;
    for (const auto& child : layer->children()) {
      if (auto d = std::dynamic_pointer_cast<DialogBase>(child)) open.push_back(d);
    }
    return open;
  }
  [[nodiscard]] std::shared_ptr<DialogBase> topDialog() const {
    const auto open = openDialogs();
    return open.empty() ? nullptr : open.back();
  }
  // The named object inside the newest dialog.
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> inTop(const std::string& name) const {
    const auto top = topDialog();
    return top ? top->findByName(name) : nullptr;
  }
  bool tapButton(const std::string& name) {
    const auto object = inTop(name);
    if (!object) {
      ADD_FAILURE() << "no " << name << " in the top dialog";
      return false;
    }
    return driver.tap(*object);
  }
  [[nodiscard]] int taps() {
    int n = 0;
    for (const auto& c : driver.audioDevice().calls("play")) n += c.path.find("snd_tap") != std::string::npos;
    return n;
  }
  bool key(platform::KeyPhase phase, const std::string& name) {
    return driver.platform().runtime().injectKey(phase, name);
  }

  testsupport::HeadlessDriver driver;
  std::shared_ptr<WindowController> layer;
  std::vector<std::string> results;
  std::shared_ptr<platform::Rect> probe;
  int beneath = 0;
  int backsBeneath = 0;
  int backUpsBeneath = 0;

 private:
  platform::Handle probeTouch, probeTap, runtimeTouch, screenKeys;
};

}  // namespace game::dialogtest
