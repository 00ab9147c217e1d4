/*
 * Decides from the launch counter and the stored answer whether to show the rating alert, then
 * records what the player chose. create() asks shouldAsk() and keeps the alert's handle in the
 * object it returns. A button press comes back through answer(), which sets the session field and
 * stores the session at once, so that the decision at a later launch can read it.
 */
#include "core/RateMe.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/alerts.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"

namespace game {

bool RateMe::shouldAsk(const std::string& platformName, double rateMeState, double launchesCounter,
                       double launches, double frequency) {
  if (platformName != "iPhone OS" && platformName != "Android") return false;
  if (rateMeState == 1) return false;
  if (launchesCounter < launches) return false;
  // A frequency of 0 or less would divide by zero: it asks at `launches` alone.
  if (frequency <= 0) return launchesCounter == launches;
  // With `launches` 5 and `frequency` 10, the counters 5, 15 and 25 leave a remainder of 0 and
  // ask; 12 leaves 7 and does not.
  return std::fmod(launchesCounter - launches, frequency) == 0;
}

std::shared_ptr<RateMe> RateMe::create() {
  auto prompt = std::make_shared<RateMe>(Token{});
  auto& p = platform::current();
  const Setup settings = setup();
  (void)settings.rateMeProbability;  // read, and it changes nothing
  if (!shouldAsk(p.system().platformName(), Session::rateMeState, Session::launchesCounter,
                 settings.rateMeLaunches, settings.rateMeFrequency)) {
    return prompt;
  }
  const nlohmann::json& message = AppController::resourceManager->getLocalizedSetup().at("messages").at("rateMe");
  // The callback must not extend the prompt's life: once its last owner lets go, a late press
  // finds no object and is ignored.
  std::weak_ptr<RateMe> weak = prompt;
  prompt->alert_ = p.alerts().show(message.at("title").get<std::string>(), message.at("text").get<std::string>(),
                                   message.at("buttons").get<std::vector<std::string>>(), [weak](int button) {
                                     if (auto self = weak.lock()) self->answer(button);
                                   });
  return prompt;
}

void RateMe::answer(int button) {
  auto& p = platform::current();
  switch (button) {
    case 1: {
      const nlohmann::json& localized = AppController::resourceManager->getLocalizedSetup();
      const char* key = p.system().platformName() == "iPhone OS" ? "appStoreUrl" : "androidMarketUrl";
      // The answer counts whether or not the store page could be opened.
      p.system().openURL(localized.at(key).get<std::string>());
      Session::rateMeState = 1;
      Session::storeSession();
      break;
    }
    case 2:
      Session::rateMeState = 1;
      Session::storeSession();
      break;
    // A state of 0 lets shouldAsk() ask again at a later launch, while the 1 set by the other two
    // buttons ends the asking.
    case 3:
      Session::rateMeState = 0;
      Session::storeSession();
      break;
    default:
      break;
  }
}

}  // namespace game
