/*
 * Builds the running game in a fixed order and holds what it built until reset() drops it. appInit
 * loads the settings, creates the root group and the services, hooks the system events and calls
 * appStart, which adds the layers and opens the menu; the first frame then runs one last step. The
 * suspend and exit events lead to the session and the inventory being stored. Objects and listener
 * handles sit in one StartUp record, while the debug override and the log listeners sit in a
 * separate State that reset() does not replace. Log lines pass through logLine to the console
 * output and then to the listeners.
 */
#include "core/AppController.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/FileAlerts.hpp"
#include "core/RateMe.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "game/AchievementPanel.hpp"
#include "game/Catalogues.hpp"
#include "gui/LoadingScreen.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "localization/LanguageManager.hpp"
#include "localization/ResourceManager.hpp"
#include "net/GameNetworkController.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/display_metrics.hpp"
#include "platform/game_network.hpp"
#include "platform/listener_list.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/system.hpp"
#include "platform/timers.hpp"
#include "screens/ScreenController.hpp"
#include "utils/Console.hpp"
#include "utils/PerformanceOutput.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game::AppController {

namespace {

struct State {
  std::optional<bool> debug;
  platform::ListenerList<void(std::string_view)> listeners;
};

// What start-up builds and registers beside the public fields.
struct StartUp {
  std::shared_ptr<platform::Group> root;
  std::shared_ptr<platform::Group> debugGroup;
  std::shared_ptr<PerformanceOutput> readout;
  std::shared_ptr<Console> console;
  // The handles are kept here because a registration lasts only as long as its handle: replacing
  // the whole record in reset() also ends the registrations.
  platform::Handle readoutTap;
  platform::Handle consoleLog;
  std::shared_ptr<platform::Group> bannerLayer;
  std::shared_ptr<platform::Group> loadingGroup;
  std::shared_ptr<LoadingScreen> loadingScreen;
  platform::Handle systemListener;
  platform::Handle memoryListener;
  platform::Handle firstFrame;
  platform::Handle gameNetworkTimer;
  std::shared_ptr<RateMe> rateMe;
};

StartUp& startUp() {
  static StartUp s;
  return s;
}

double contentWidth() { return platform::current().options().display.contentWidth; }
double contentHeight() { return platform::current().options().display.contentHeight; }

// Each layer's own origin coincides with the content origin.
void placeInRoot(const std::shared_ptr<platform::DisplayObject>& layer, std::string name) {
  layer->setName(std::move(name));
  startUp().root->insert(layer);
  // The root stands at the centre of the content area, so moving a layer back by half the size
  // cancels that. With a content width of 320 the root is at x 160 and the layer at -160, which
  // puts the layer's origin at content x 0.
  layer->setX(-contentWidth() / 2);
  layer->setY(-contentHeight() / 2);
}

void initGameNetwork() {
  const Setup& settings = setup();
  platform::current().gameNetwork().init("openfeint", settings.product_key.reveal(),
                                         settings.product_secret.reveal(), settings.game_network_title,
                                         settings.client_application_id);
}

void firstFrameStep() {
  log("Application started.");
  const Setup& settings = setup();
  if (settings.openfeintEnabled) {
    const double delay = settings.game_network_init_delay;
    if (delay > 0) {
      // A delay of zero or less starts the network within the first frame itself; a positive one
      // leaves it to the timer, whose handle is kept in StartUp.
      startUp().gameNetworkTimer = platform::current().timers().performWithDelay(
          delay, [](const platform::TimerEvent&) { initGameNetwork(); });
    } else {
      initGameNetwork();
    }
  }
  startUp().rateMe = RateMe::create();
}

void onSystemEvent(const platform::SystemEvent& event) {
  if (event.type == platform::SystemEventType::Suspend) {
    log("Application suspended.");
    // The screens are told before anything is stored, so that whatever they change in the session
    // or inventory still reaches the files. The null check matters because this listener is
    // registered before appStart creates the screen controller.
    if (screenController) screenController->appSuspended();
    Session::storeSession();
    if (petShopState) petShopState->storePetShopState();
  } else if (event.type == platform::SystemEventType::Resume) {
    log("Application resumed.");
  } else if (event.type == platform::SystemEventType::Exit) {
    // The run is not paused on the way out: its stars since the last pause are credited first.
    if (screenController) screenController->appExiting();
    // Both files: the stars credited at the last pause live only in the inventory.
    Session::storeSession();
    if (petShopState) petShopState->storePetShopState();
  }
}

State& state() {
  static State s;
  return s;
}

// The readout at the top centre; a tap on it shows or hides the console, which covers the physical screen.
void buildDebugOverlay() {
  StartUp& s = startUp();
  s.debugGroup = platform::Group::create();
  placeInRoot(s.debugGroup, "debug");
  s.readout = PerformanceOutput::create();
  const auto& readout = s.readout->group();
  readout->setReferencePoint(platform::ReferencePoint::Center);
  readout->setX(contentWidth() / 2);
  readout->setY(60);
  readout->setAlpha(0.3);
  s.debugGroup->insert(readout);
  const auto& metrics = platform::current().metrics();
  const double ox = metrics.screenOriginX;
  const double oy = metrics.screenOriginY;
  // A screen wider than the content has a negative origin, so subtracting it twice widens the
  // console by the margin on both sides. With a content width of 320 and an origin of -40 the
  // console is 400 wide and runs from -40 to 360.
  s.console = Console::create(contentWidth() - 2 * ox, contentHeight() - 2 * oy);
  const auto& console = s.console->group();
  s.debugGroup->insert(console);
  console->setX(ox);
  console->setY(oy);
  console->setVisible(false);
  // The listener captures nothing and finds the console through startUp() on each tap, so the
  // registration does not keep the console alive.
  s.readoutTap = readout->addTapListener([](platform::TapEvent&) {
    const auto& group = startUp().console->group();
    group->setVisible(!group->isVisible());
    return true;
  });
  // Lines are appended while the console is hidden too, so opening it shows what was logged
  // before. The null check covers a line logged when the record has already let go of the console.
  s.consoleLog = addLogListener([](std::string_view line) {
    if (auto console = startUp().console) console->log(std::string(line));
  });
}

}  // namespace

void appInit() {
  auto& p = platform::current();
  StartUp& s = startUp();
  // This has to come first: unless setDebug fixed a value, debugEnabled() reads the setting from
  // these catalogues, and both the overlay check below and each log call depend on it.
  catalogues = Catalogues::load(p);
  // Nothing beyond the safe zone was made to be seen: at any window shape the picture stops there.
  const Setup& settings = setup();
  // The last two values are the safe zone less one border, not the zone's full size. With a border
  // of 20 and a zone 360 wide, the horizontal values are -20 and 340, which lie 360 apart.
  p.limitShownArea({-settings.safeBorder.width, -settings.safeBorder.height,
                    settings.safeZone.width - settings.safeBorder.width,
                    settings.safeZone.height - settings.safeBorder.height});
  p.system().hideStatusBar();
  s.root = platform::Group::create();
  s.root->setName("root");
  s.root->setX(contentWidth() / 2);
  s.root->setY(contentHeight() / 2);
  p.stage().insert(s.root);
  // Decided once, here: a later setDebug(true) turns logging on but builds no overlay. Building it
  // this early lets the console receive the lines logged during the rest of start-up.
  if (debugEnabled()) buildDebugOverlay();
  GameNetworkController::keepAnnouncedSetInSession();
  Session::initSession();
  Session::incrementLaunchesCounter();
  petShopState = std::make_shared<PetShopState>();
  petShopState->loadPetShopState();
  resourceManager = std::make_shared<ResourceManager>();
  resourceManager->setLanguageDirectory(LanguageManager::getLanguageDir());
  FileAlerts::install();
  GameNetworkController::reloadAchievementsDef();
  p.gameNetwork().setDashboardDescriber(GameNetworkController::describeDashboard);
  s.loadingGroup = platform::Group::create();
  s.loadingGroup->setName("loading");
  // Goes into the stage beside the root, not inside it, so layers that appStart adds to the root
  // later cannot cover the loading overlay.
  p.stage().insert(s.loadingGroup);
  s.loadingScreen = LoadingScreen::create(*s.loadingGroup);
  SoundController::init();
  SoundController::playMainTheme();
  s.systemListener = p.runtime().addSystemListener(onSystemEvent);
  s.memoryListener = p.runtime().addMemoryWarningListener(
      [](const platform::MemoryWarningEvent&) { log("Memory warning receieved."); });
  appStart();
  s.firstFrame = p.runtime().addFrameListener([](const platform::FrameEvent&) {
    // Unregistered first: the step must run once even if it takes long.
    platform::Handle self = std::move(startUp().firstFrame);
    firstFrameStep();
  });
}

// Layers are placed from back to front: screens, banner, dialogs. The menu is opened only after
// the achievement panel and the window controller exist, so a screen can reach both from the
// start.
void appStart() {
  StartUp& s = startUp();
  screenController = ScreenController::create();
  placeInRoot(screenController, "screens");
  s.bannerLayer = platform::Group::create();
  placeInRoot(s.bannerLayer, "banner");
  achievementPanel = AchievementPanel::create();
  achievementPanel->setName("achievementPanel");
  s.bannerLayer->insert(achievementPanel);
  achievementPanel->setY(245);
  GameNetworkController::setAchievementPanel(achievementPanel);
  windowController = WindowController::create();
  placeInRoot(windowController, "dialogs");
  screenController->menuScreen();
  // The overlay was put into the root before these layers existed; inserting it again moves it in
  // front of them.
  if (s.debugGroup) s.root->insert(s.debugGroup);
}

void showLoadingScreen(const std::string& text) {
  if (auto overlay = startUp().loadingScreen) overlay->showLoadingScreen(text);
}

void hideLoadingScreen() {
  if (auto overlay = startUp().loadingScreen) overlay->hideLoadingScreen();
}

std::shared_ptr<platform::Group> rootGroup() { return startUp().root; }
std::shared_ptr<platform::Group> loadingGroup() { return startUp().loadingGroup; }
std::shared_ptr<platform::Group> bannerLayer() { return startUp().bannerLayer; }
std::shared_ptr<platform::Group> debugGroup() { return startUp().debugGroup; }
std::shared_ptr<PerformanceOutput> performanceOutput() { return startUp().readout; }
std::shared_ptr<Console> debugConsole() { return startUp().console; }
std::shared_ptr<LoadingScreen> loadingScreen() { return startUp().loadingScreen; }

// The groups leave the stage first, while the record still points to them. Replacing the record
// then drops the listener handles before the services are reset, so no system event arrives at
// half-cleared services. A value given to setDebug survives and must be cleared separately.
void reset() {
  StartUp& s = startUp();
  if (s.root) s.root->removeSelf();
  if (s.loadingGroup) s.loadingGroup->removeSelf();
  s = StartUp{};
  screenController.reset();
  windowController.reset();
  achievementPanel.reset();
  resourceManager.reset();
  petShopState.reset();
  catalogues.reset();
  SoundController::reset();
  GameNetworkController::reset();
  Session::reset();
}

// The override wins even with no platform present. Without an override, a missing platform means
// false, which keeps log() usable before one is set up.
bool debugEnabled() {
  const State& s = state();
  if (s.debug) return *s.debug;
  if (!platform::hasCurrent()) return false;
  return game::catalogues().setup().debug;
}

// An empty value removes the override and hands the decision back to the settings.
void setDebug(std::optional<bool> debug) { state().debug = debug; }

// Does not check the debug setting itself; log() does that before converting its arguments. For
// example, "Score", 5 and true become "> Score 5 true", and an empty list gives just "> ".
void logLine(std::initializer_list<LogArgument> arguments) {
  std::string line = "> ";
  bool first = true;
  for (const auto& a : arguments) {
    if (!first) line += ' ';
    first = false;
    line += a.text();
  }
  vandrel::ConsoleOutput::printLine(line);
  // A listener may unregister itself or another while the line goes out.
  state().listeners.dispatch(line);
}

// The caller must keep the returned handle for as long as it wants lines. Registering works with
// debug off, but no line arrives through log() until it is on.
platform::Handle addLogListener(std::function<void(std::string_view line)> listener) {
  return state().listeners.add(std::move(listener));
}

}  // namespace game::AppController
