/*
 * Builds the shop page once and from then on translates between a two-entry state list and the
 * shop browser's position. `open` reads the list into the shop and `getCurrentStateData` writes
 * the same shape back, so a later visit can return to the same section and item. The button and
 * key handlers both end in `back` and hold the screen weakly. The screen controller reads the
 * state before it calls `cleanUp`, which destroys the shop.
 */
#include "screens/PetShopScreen.hpp"

#include <optional>
#include <string>
#include <utility>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "gui/StarsCounterFlat.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShop.hpp"
#include "platform/display_metrics.hpp"
#include "platform/runtime.hpp"
#include "platform/system.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/ButtonEvent.hpp"

namespace game {

namespace {

// Corner controls keep this far from the visible screen's edges.
constexpr double kMargin = 6;
constexpr double kTopBarY = 31;
constexpr double kHeadlineScale = 0.8;

// The type and size tests come before the indexing, so null data, a short list or a null entry all
// give nothing. With [null, "x"], index 0 gives nothing and index 1 gives "x".
std::optional<std::string> textEntry(const ScreenStateData& data, std::size_t index) {
  if (!data.is_array() || data.size() <= index || !data[index].is_string()) return std::nullopt;
  return data[index].get<std::string>();
}

// A missing text becomes an explicit null, which keeps the item at index 1 even when there is no
// section.
ScreenStateData entry(const std::optional<std::string>& text) {
  return text ? ScreenStateData(*text) : ScreenStateData(nullptr);
}

bool onAndroid() { return platform::current().system().platformName() == "Android"; }

}  // namespace

// `build` runs after construction because it calls `shared_from_this`, which needs a shared
// pointer that already owns the screen.
std::shared_ptr<PetShopScreen> PetShopScreen::create() {
  auto screen = std::make_shared<PetShopScreen>(Token{});
  screen->build();
  return screen;
}

PetShopScreen::PetShopScreen(Token) {}

// Covers a screen dropped without `cleanUp`. After a `cleanUp` it calls `destroy` again, so the
// shop must bear a second call.
PetShopScreen::~PetShopScreen() {
  if (shop_) shop_->destroy();
}

void PetShopScreen::build() {
  const auto& resources = *AppController::resourceManager;
  const Setup& settings = setup();
  const auto& metrics = platform::current().metrics();
  const double left = metrics.screenOriginX;
  const double top = metrics.screenOriginY;
  const double right = metrics.screenOriginX + metrics.viewableWidth;

  auto background = resources.getImage(kBackground);
  background->setReferencePoint(platform::ReferencePoint::TopLeft);
  background->setX(-settings.safeBorder.width);
  background->setY(-settings.safeBorder.height);
  insert(background);

  // Headline, counter and back button side by side along the top; the headline a little smaller, so that the
  // three fit the content area's width.
  auto headline = resources.getImage(kHeadline);
  headline->setReferencePoint(platform::ReferencePoint::TopLeft);
  headline->setXScale(kHeadlineScale);
  headline->setYScale(kHeadlineScale);
  headline->setX(left + kMargin);
  headline->setY(top + kMargin);
  insert(headline);
  // The scale is multiplied in by hand, as `width()` is taken to be the unscaled width: with left
  // 0 and a picture 200 wide, the edge lies at 6 + 160 = 166.
  const double headlineRight = left + kMargin + headline->width() * kHeadlineScale;

  backButton_ = vandrel::ui::Button::create(resources.getImage(kBackButton), resources.getImage(kBackButtonSel));
  backButton_->setName("backBtn");
  const double backLeft = right - kMargin - backButton_->width();
  // The x set here is the button's centre, hence the half width: with right 480 and a button 60
  // wide, the left edge is 414 and the centre 444.
  backButton_->setX(backLeft + backButton_->width() / 2);
  backButton_->setY(top + kTopBarY);

  counter_ = StarsCounterFlat::create();
  counter_->setName("starsCounter");
  insert(counter_);
  counter_->setX((headlineRight + backLeft) / 2);
  counter_->setY(top + kTopBarY);
  insert(backButton_);
  // The screen owns the button whose listener captures this; a shared pointer would close an
  // ownership cycle.
  std::weak_ptr<PetShopScreen> weak = std::static_pointer_cast<PetShopScreen>(shared_from_this());
  backButtonListener_ = backButton_->addButtonListener([weak](const vandrel::ui::ButtonEvent& e) {
    if (e.phase != vandrel::ui::ButtonPhase::Selected) return;
    if (auto self = weak.lock()) {
      SoundController::playSound("tap");
      self->back();
    }
  });

  shop_ = PetShop::create();
  shop_->setName("petShop");
  insert(shop_);
}

// Calls back at once, so `open` has run before `init` returns and before the controller inserts
// the screen.
void PetShopScreen::init(std::function<void()> ready) {
  if (ready) ready();
}

void PetShopScreen::open(const ScreenStateData& data) {
  if (onAndroid()) {
    std::weak_ptr<PetShopScreen> weak = std::static_pointer_cast<PetShopScreen>(shared_from_this());
    // Only the key's down phase acts, but its release is answered with true as well, so one press
    // makes one step back.
    keyListener_ = platform::current().runtime().addKeyListener([weak](const platform::KeyEvent& e) {
      if (e.keyName != "back") return false;
      auto self = weak.lock();
      if (!self) return false;
      if (e.phase == platform::KeyPhase::Down) {
        SoundController::playSound("tap");
        self->back();
      }
      return true;
    });
  }
  if (const auto section = textEntry(data, 0)) shop_->openSection(section);
  // A section that the tree no longer has falls back to the section list: the shop never opens empty.
  if (!shop_->strip()) shop_->openTopMenu();
  // The item comes last, since it is sought in the strip that the lines above have opened.
  if (const auto item = textEntry(data, 1)) shop_->moveToItem(item);
}

void PetShopScreen::cleanUp(std::function<void()> done) {
  // The controller keeps a left screen alive until the next frame, so the back key is given up
  // here and not left to the destructor.
  keyListener_.cancel();
  if (counter_) counter_->destroy();
  if (shop_) shop_->destroy();
  if (done) done();
}

ScreenStateData PetShopScreen::getCurrentStateData() {
  return ScreenStateData::array({entry(shop_->getCurrentSection()), entry(shop_->getCurrentItem())});
}

void PetShopScreen::back() {
  if (backCallback_) {
    // The call goes through a copy, so the callback may replace or clear the stored one while it
    // runs.
    auto callback = backCallback_;
    callback();
    return;
  }
  if (shop_->isTopLevel()) {
    if (AppController::screenController) AppController::screenController->back();
    return;
  }
  // Read before the section list opens, because from then on there is no current section to return
  // to.
  const auto section = shop_->getCurrentSection();
  shop_->openTopMenu();
  shop_->moveToItem(section);
}

}  // namespace game
