/*
 * Logs each call, then answers it from a queue of scripted outcomes. Answers pass through deliver,
 * which puts them on a zero-delay timer, while emit calls the listener directly. login stores the
 * one listener that answers to requests and logouts also use, so before the first login events are
 * dropped.
 */
#include "platform/headless/recording_social_network.hpp"

#include <algorithm>
#include <utility>

#include "platform/timers.hpp"

namespace platform {

RecordingSocialNetwork::RecordingSocialNetwork(Timers& timers) : timers_(timers) {}

void RecordingSocialNetwork::login(const std::string& appId, const std::vector<std::string>& permissions,
                                   SocialListener listener) {
  calls_.push_back({.name = "login", .appId = appId, .permissions = permissions});
  listener_ = std::move(listener);
  // Returning before the script is read leaves queued outcomes in place for when answering
  // resumes.
  if (!answering_) return;
  LoginOutcome outcome = LoginOutcome::Ok;
  if (!loginScript_.empty()) {
    outcome = loginScript_.front();
    loginScript_.pop_front();
  }
  switch (outcome) {
    case LoginOutcome::Ok:
      deliver({"session", "login", false, ""});
      break;
    case LoginOutcome::Failed:
      deliver({"session", "loginFailed", true, ""});
      break;
    case LoginOutcome::Cancelled:
      deliver({"session", "loginCancelled", false, ""});
      break;
    case LoginOutcome::NoAnswer:
      break;
  }
}

void RecordingSocialNetwork::request(const std::string& path, const std::string& method,
                                     const std::map<std::string, std::string>& fields) {
  calls_.push_back({.name = "request", .path = path, .method = method, .fields = fields});
  if (!answering_) return;
  // An empty queue keeps this default success, while a queued nullopt replaces it and suppresses
  // the answer. After scriptRequest(false, "x"), the first request gets an error with "x" and the
  // second this default.
  std::optional<SocialEvent> event = SocialEvent{"request", "", false, ""};
  if (!requestScript_.empty()) {
    event = std::move(requestScript_.front());
    requestScript_.pop_front();
  }
  if (event) deliver(std::move(*event));
}

void RecordingSocialNetwork::logout() {
  calls_.push_back({.name = "logout"});
  if (answering_) deliver({"session", "logout", false, ""});
}

void RecordingSocialNetwork::scriptLogin(LoginOutcome outcome) { loginScript_.push_back(outcome); }

void RecordingSocialNetwork::scriptRequest(bool ok, std::string response) {
  requestScript_.push_back(SocialEvent{"request", "", !ok, std::move(response)});
}

void RecordingSocialNetwork::scriptRequestNoAnswer() { requestScript_.push_back(std::nullopt); }

void RecordingSocialNetwork::emit(const SocialEvent& event) {
  // Calls a copy, because the listener may call login, which replaces listener_ while it is still
  // running.
  if (auto listener = listener_) listener(event);
}

std::vector<SocialCall> RecordingSocialNetwork::requests() const {
  std::vector<SocialCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [](const SocialCall& c) { return c.name == "request"; });
  return out;
}

int RecordingSocialNetwork::loginCount() const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [](const SocialCall& c) { return c.name == "login"; }));
}

void RecordingSocialNetwork::deliver(SocialEvent event) {
  // Drops only handles whose timers are finished; the others must be kept, since dropping a handle
  // cancels its timer.
  std::erase_if(pending_, [](const Handle& h) { return !h.active(); });
  pending_.push_back(timers_.performWithDelay(0, [this, event = std::move(event)](const TimerEvent&) {
    // The listener is looked up when the timer fires, so an answer still pending at a second login
    // goes to the new listener.
    if (auto listener = listener_) listener(event);
  }));
}

}  // namespace platform
