#pragma once
// The whole application started up on the headless driver, for the screens' tests: the menu is shown, the
// first frame has run, and the player's files live in the driver's documents folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "net/Facebook.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/data_modules.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/image.hpp"
#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"

namespace game::testing {

class ScreenTestApp {
 public:
  // `setupPatch` replaces keys of the shipped settings; `before` may change data modules before start-up.
  // `debug` (the log lines, and the debug overlay) defaults to on; screenshots want it off.
  explicit ScreenTestApp(testsupport::DriverOptions options = {},
                         const nlohmann::json& setupPatch = nlohmann::json::object(),
                         const std::function<void(platform::Platform&)>& before = {}, bool debug = true) {
    AppController::reset();
    Facebook::reset();
    AppController::setDebug(debug);
    driver = std::make_unique<testsupport::HeadlessDriver>(std::move(options));
    nlohmann::json settings = driver->platform().data().require("setup");
    settings.merge_patch(setupPatch);
    driver->platform().data().put("setup", settings);
    if (before) before(driver->platform());
    logging = AppController::addLogListener([this](std::string_view line) { log.emplace_back(line); });
    AppController::appInit();
    driver->runFrames(2);
  }
  ~ScreenTestApp() {
    AppController::reset();
    Facebook::reset();
    AppController::setDebug(std::nullopt);
    Session::language.reset();
  }
  ScreenTestApp(const ScreenTestApp&) = delete;
  ScreenTestApp& operator=(const ScreenTestApp&) = delete;

  [[nodiscard]] ScreenController& screens() const { return *AppController::screenController; }
  template <class S>
  [[nodiscard]] std::shared_ptr<S> current() const {
    return std::dynamic_pointer_cast<S>(screens().currentScreen());
  }
  // The shown object named `name`, or null.
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> shown(const std::string& name) const {
    const auto all = driver->findAll([&](const platform::DisplayObject& o) { return o.name() == name; });
    for (const auto& o : all) {
      if (driver->isShown(*o)) return o;
    }
    return nullptr;
  }
  // Taps the shown object named `name`; false when none is shown or the tap would not reach it.
  bool press(const std::string& name) {
    const auto object = shown(name);
    if (!object) return false;
    const bool tapped = driver->tap(*object);
    driver->tick();
    return tapped;
  }
  // The localized path of the shown picture named "background" ("" for none).
  [[nodiscard]] std::string backgroundPath() const {
    const auto picture = std::dynamic_pointer_cast<platform::Image>(shown("background"));
    if (!picture) return "";
    const std::string& path = picture->path();
    const auto at = path.find("graphics/", path.find("graphics_localized/") == std::string::npos ? 0 : 19);
    std::string out = at == std::string::npos ? path : path.substr(at);
    if (const auto two = out.find("@2"); two != std::string::npos) out.erase(two, 2);
    return out;
  }
  [[nodiscard]] int soundsPlayed(const std::string& fragment) const {
    const auto plays = driver->audioDevice().calls("play");
    return static_cast<int>(std::count_if(
        plays.begin(), plays.end(), [&](const auto& c) { return c.path.find(fragment) != std::string::npos; }));
  }
  [[nodiscard]] int logged(const std::string& line) const {
    return static_cast<int>(std::count(log.begin(), log.end(), "> " + line));
  }
  [[nodiscard]] std::string file(const std::string& name) const { return driver->readDocument(name); }
  // Both player files as they stand: the session record, then the inventory.
  [[nodiscard]] std::pair<std::string, std::string> playerFiles() const {
    return {file(std::string(Session::kSessionFileName)), file(std::string(kPetShopStateFileName))};
  }
  // The stars the inventory file holds.
  [[nodiscard]] int storedStars() const {
    PetShopState stored(driver->platform().files());
    stored.loadPetShopState();
    return stored.getStars();
  }

  std::unique_ptr<testsupport::HeadlessDriver> driver;
  std::vector<std::string> log;
  platform::Handle logging;
};

}  // namespace game::testing
