/*
 * Owns the facilities of one platform and wires them together. Impl builds them over the shared
 * clock, stage, folders and viewport, step() advances them by one frame, and draw() renders the
 * stage when there is a renderer. A change of size enters through the viewport, whose listeners
 * carry it on to the options and the alerts. The living platforms are linked through newest_,
 * which current() reads.
 */
#include "platform/platform.hpp"

#include <algorithm>
#include <vector>

#include "platform/alerts.hpp"
#include "platform/audio.hpp"
#include "platform/audio_device.hpp"
#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/display_metrics.hpp"
#include "platform/error_messages.hpp"
#include "platform/files.hpp"
#include "platform/fixed_text_measurer.hpp"
#include "platform/game_network.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/scene_renderer.hpp"
#include "platform/social_network.hpp"
#include "platform/sprite.hpp"
#include "platform/system.hpp"
#include "platform/timers.hpp"
#include "platform/transitions.hpp"
#include "platform/viewport.hpp"

namespace platform {

namespace {

// Used in Impl's initialiser list at the first dereference of each required backend. The runtime
// is built before the timers, transitions, audio and sprites, so their plain *clock can rely on
// this check.
template <typename T>
T& required(const std::unique_ptr<T>& p, const char* what) {
  if (!p) throw ContractError(errors::missingBackend(what));
  return *p;
}

// Afterwards options and viewport agree, whichever came first: a shared viewport of 1136 x 640
// overwrites the default 960 x 640 in options, while a missing one is made from those defaults.
std::shared_ptr<Viewport> viewportOf(PlatformOptions& options) {
  if (!options.viewport) {
    options.viewport = std::make_shared<Viewport>(options.display, options.pixelWidth, options.pixelHeight);
  }
  options.display = options.viewport->config();
  options.pixelWidth = options.viewport->pixelWidth();
  options.pixelHeight = options.viewport->pixelHeight();
  return options.viewport;
}

}  // namespace

// Members are declared in dependency order, so that destruction runs from the outside services down to the
// clock: nothing is left holding a reference into a member already gone.
struct Platform::Impl {
  // Members are initialised in declaration order, not in the order written here. The options come
  // first because viewportOf() rewrites them and the audio, files and data modules take their
  // folders from them. Only single pointers are moved out of b, so its two factories are still
  // usable in the body.
  Impl(PlatformOptions opts, Backends b)
      : options(std::move(opts)),
        clock(std::move(b.clock)),
        audioDevice(std::move(b.audioDevice)),
        shell(std::move(b.shell)),
        renderer(std::move(b.renderer)),
        textMeasurer(b.textMeasurer ? std::move(b.textMeasurer) : std::make_unique<FixedTextMeasurer>()),
        viewport(viewportOf(options)),
        stage(Stage::create()),
        runtime(required(clock, "clock"), *stage),
        timers(*clock),
        transitions(*clock),
        audio(required(audioDevice, "audio device"), *clock, options.resourceDir),
        sprites(*clock),
        files(options.resourceDir, options.documentsDir),
        data(options.resourceDir),
        system(required(shell, "shell"), renderer.get()),
        alerts(*stage, *textMeasurer, timers, viewport->metrics().screenBounds()) {
    // The references stay good as long as Impl lives, but screen is a copy of the bounds at
    // construction. The local game network is therefore also handed the viewport.
    const ServiceContext ctx{files, *stage, *textMeasurer, timers, viewport->metrics().screenBounds()};
    gameNetwork = b.makeGameNetwork
                      ? b.makeGameNetwork(ctx)
                      : makeLocalGameNetwork(files, *stage, *textMeasurer, timers,
                                             LocalGameNetworkOptions{{}, ctx.screen, viewport.get()});
    socialNetwork = b.makeSocialNetwork ? b.makeSocialNetwork(ctx) : makeLocalSocialNetwork(files, timers);
    // What was asked to be written is on disk before a suspended or ending program goes on.
    runtime.setSystemEpilogue([this](const SystemEvent& e) {
      if (e.type == SystemEventType::Suspend || e.type == SystemEventType::Exit) files.waitUntilWritten();
    });
    // A factory may return null. Refusing that here means that a null service later has one
    // meaning: the destructor has ended it.
    if (!gameNetwork) throw ContractError(errors::kNoGameNetwork);
    if (!socialNetwork) throw ContractError(errors::kNoSocialNetwork);
    // First of the viewport's listeners: the platform's own figures are current when the game's are told.
    viewportChange = viewport->addChangeListener([this] {
      options.pixelWidth = viewport->pixelWidth();
      options.pixelHeight = viewport->pixelHeight();
      alerts.setScreen(viewport->metrics().screenBounds());
    });
  }

  PlatformOptions options;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<AudioDevice> audioDevice;
  std::unique_ptr<Shell> shell;
  std::unique_ptr<RenderBackend> renderer;
  std::unique_ptr<TextMeasurer> textMeasurer;
  std::shared_ptr<Viewport> viewport;
  std::shared_ptr<Stage> stage;
  Runtime runtime;
  Timers timers;
  Transitions transitions;
  Random random;
  Audio audio;
  SpriteAnimator sprites;
  Files files;
  DataModules data;
  System system;
  Alerts alerts;
  SceneRenderer sceneRenderer;
  std::unique_ptr<GameNetwork> gameNetwork;
  std::unique_ptr<SocialNetwork> socialNetwork;
  // The listener behind this handle captures this and writes to options and alerts, and a viewport
  // shared with the backends can outlive Impl. Declared last, the handle is destroyed before
  // anything the listener touches.
  Handle viewportChange;
};

// The platform joins the list only after Impl is complete. A service factory that calls current()
// meanwhile gets the previous platform, or an error if there is none, and a constructor that
// throws leaves the list as it was.
Platform::Platform(PlatformOptions options, Backends backends)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(backends))) {
  older_ = newest_;
  if (older_ != nullptr) older_->newer_ = this;
  newest_ = this;
}

// The overlay is emptied before the stage, each from its last child down. The child count is read
// again on every pass, because a destructor run by a removal may itself change the group.
Platform::~Platform() {
  // While still current: what the stage and its overlay hold (screens, dialogs) may ask the platform for
  // anything in its destructor; the outside services go next, before the facilities they were built over.
  for (Group* layer : {static_cast<Group*>(&impl_->stage->overlay()), static_cast<Group*>(impl_->stage.get())}) {
    while (layer->numChildren() > 0) layer->remove(layer->numChildren() - 1);
  }
  impl_->socialNetwork.reset();
  impl_->gameNetwork.reset();

  // Platforms may end in any order. With A, B and C alive, ending B links C to A and leaves C
  // current; ending C instead makes B current again.
  if (newer_ != nullptr) newer_->older_ = older_;
  if (older_ != nullptr) older_->newer_ = newer_;
  if (newest_ == this) newest_ = older_;
}

// The clock is read once, so everything in the frame works with the same time. Frame listeners
// come last and see timers, transitions, sprites and audio already advanced to it.
void Platform::step() {
  const double now = impl_->clock->now();
  impl_->runtime.beginFrame(now);
  impl_->transitions.beginFrame();
  impl_->files.deliverOutcomes();
  impl_->timers.step(now);
  impl_->transitions.step(now);
  impl_->sprites.step(now);
  impl_->audio.step(now);
  impl_->runtime.dispatchEnterFrame(now);
}

double Platform::quietUntil() {
  const double now = impl_->clock->now();
  if (impl_->runtime.frameListenerCount() > 0 || impl_->transitions.size() > 0 ||
      impl_->sprites.registeredCount() > 0 || impl_->audio.changing()) {
    return now;
  }
  double until = impl_->timers.nextDue();
  // The cap only ever shortens the wait: at 1000 with a sound playing, a timer due at 5000 gives
  // 1050, while one due at 1020 still gives 1020.
  if (impl_->audio.holdsSound() || impl_->files.outcomesPending()) until = std::min(until, now + 50);
  return until;
}

void Platform::draw() {
  if (impl_->renderer) impl_->sceneRenderer.render(*impl_->stage, *impl_->renderer, Color{0, 0, 0, 1});
}

Clock& Platform::clock() { return *impl_->clock; }
Stage& Platform::stage() { return *impl_->stage; }
Runtime& Platform::runtime() { return impl_->runtime; }
Timers& Platform::timers() { return impl_->timers; }
Transitions& Platform::transitions() { return impl_->transitions; }
Random& Platform::random() { return impl_->random; }
Audio& Platform::audio() { return impl_->audio; }
SpriteAnimator& Platform::sprites() { return impl_->sprites; }
Files& Platform::files() { return impl_->files; }
DataModules& Platform::data() { return impl_->data; }
System& Platform::system() { return impl_->system; }
Alerts& Platform::alerts() { return impl_->alerts; }
Shell& Platform::shell() { return *impl_->shell; }
// Throws once the destructor has ended the service. unique_ptr::reset() clears the pointer before
// deleting, so a call from the service's own destructor gets the error too.
GameNetwork& Platform::gameNetwork() {
  if (!impl_->gameNetwork) throw ContractError(errors::kGameNetworkGone);
  return *impl_->gameNetwork;
}
// This service is ended first, so its destructor can still reach gameNetwork(), while the game
// network's destructor can no longer reach this one.
SocialNetwork& Platform::socialNetwork() {
  if (!impl_->socialNetwork) throw ContractError(errors::kSocialNetworkGone);
  return *impl_->socialNetwork;
}
TextMeasurer& Platform::textMeasurer() { return *impl_->textMeasurer; }
RenderBackend* Platform::renderer() { return impl_->renderer.get(); }
const PlatformOptions& Platform::options() const { return impl_->options; }
Viewport& Platform::viewport() { return *impl_->viewport; }
const DisplayMetrics& Platform::metrics() const { return impl_->viewport->metrics(); }
Bounds Platform::screenBounds() const { return impl_->viewport->metrics().screenBounds(); }

// Options and alerts are not touched here; Impl's viewport listener updates them. A backend that
// resizes the shared viewport directly thus has the same effect as this call.
void Platform::setPixelSize(double pixelWidth, double pixelHeight) {
  impl_->viewport->resize(pixelWidth, pixelHeight);
}

void Platform::limitShownArea(const Bounds& area) { impl_->viewport->limitShownArea(area); }

Handle Platform::addScreenListener(std::function<void()> listener) {
  return impl_->viewport->addChangeListener(std::move(listener));
}

Platform& current() {
  if (Platform::newest_ == nullptr) throw ContractError(errors::kNoPlatform);
  return *Platform::newest_;
}

bool hasCurrent() { return Platform::newest_ != nullptr; }

}  // namespace platform
