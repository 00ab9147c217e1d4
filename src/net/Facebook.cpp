/*
 * Carries a score from publishScore to a post on the player's feed through the platform's social
 * network. The score waits in module state, because login, post and the alert callbacks take no
 * score as an argument. onEvent receives the answers and picks the next step: a successful login
 * leads to post, and a failed login or request leads to an alert whose second button starts that
 * same step again.
 */
#include "net/Facebook.hpp"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/alerts.hpp"
#include "platform/handle.hpp"
#include "platform/platform.hpp"
#include "platform/social_network.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game::Facebook {

namespace {

constexpr const char* kFeedPath = "me/feed";
constexpr const char* kPostMethod = "POST";
constexpr const char* kScorePlaceholder = "<score>";

struct State {
  double score = 0;
  // Alerts still showing; dropping a handle would close its alert.
  std::vector<platform::Handle> alerts;
};

State& state() {
  static State s;
  return s;
}

void onEvent(const platform::SocialEvent& event);

void login() { platform::current().socialNetwork().login(setup().facebook_app_id, {"publish_stream"}, onEvent); }

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty text is found at each position and the loop would not
// end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void post() {
  const nlohmann::json& params =
      AppController::resourceManager->getLocalizedSetup().at("facebook_feed_post_params");
  std::map<std::string, std::string> fields;
  for (const char* key : {"message", "picture", "link", "name", "caption", "description", "source"}) {
    const auto it = params.find(key);
    // A field that the template lacks, or holds as something other than a string, is left out of
    // the request; a missing "facebook_feed_post_params" makes `at` throw instead.
    if (it == params.end() || !it->is_string()) continue;
    fields[key] = it->get<std::string>();
  }
  if (auto it = fields.find("message"); it != fields.end()) {
    it->second = replaceAll(it->second, kScorePlaceholder, scoreText(state().score));
  }
  platform::current().socialNetwork().request(kFeedPath, kPostMethod, fields);
}

// Shows the localized alert `record`; `onAgree` runs when its second button is pressed.
void showAlert(const char* record, void (*onAgree)()) {
  const nlohmann::json& message = AppController::resourceManager->getLocalizedSetup().at("messages").at(record);
  auto& alerts = state().alerts;
  // Handles of alerts that have ended are dropped here, so the list does not grow with each retry.
  std::erase_if(alerts, [](const platform::Handle& h) { return !h.active(); });
  alerts.push_back(platform::current().alerts().show(
      message.at("title").get<std::string>(), message.at("text").get<std::string>(),
      message.at("buttons").get<std::vector<std::string>>(), [onAgree](int button) {
        if (onAgree && button == 2) onAgree();
      }));
}

void onEvent(const platform::SocialEvent& event) {
  if (event.type == "session") {
    if (event.phase == "login") {
      AppController::log("FB login success");
      // Set before post and kept when a request fails, so a later publishScore goes straight to
      // post.
      Session::facebookLoggedIn = true;
      post();
    } else if (event.phase == "loginFailed") {
      AppController::log("FB login failed");
      showAlert("fbLoginFailed", login);
    }
    return;
  }
  if (event.type == "request") {
    if (event.isError) {
      showAlert("fbPostScoreFailed", post);
    } else {
      showAlert("fbPostScoreSuccess", nullptr);
    }
    return;
  }
  AppController::log("FB response receieved.", event.response);
}

}  // namespace

// Rounding to tenths comes first, so 12.34 becomes 123.4, then 123, then 12.3, while 49.96 becomes
// 500 tenths and is written as 50.
std::string scoreText(double score) { return vandrel::numberToText(std::round(score * 10) / 10); }

void publishScore(double score) {
  // Stored before the login starts, since post reads it from the state once the login event
  // arrives.
  state().score = score;
  if (!Session::facebookLoggedIn) {
    login();
  } else {
    post();
  }
}

void reset() { state() = State{}; }

}  // namespace game::Facebook
