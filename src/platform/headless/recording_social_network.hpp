#pragma once
// The headless social network: records every call and answers with scripted outcomes on the next frame (a
// login or request without a scripted outcome succeeds). It can also be scripted never to answer, as a network
// that swallows the call: the time-outs of the callers are then what ends the wait.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.hpp"
#include "platform/social_network.hpp"

namespace platform {

class Timers;

struct SocialCall {
  std::string name{};  // "login", "request", "logout"
  std::string appId{};
  std::vector<std::string> permissions{};
  std::string path{};
  std::string method{};
  std::map<std::string, std::string> fields{};
  friend bool operator==(const SocialCall&, const SocialCall&) = default;
};

enum class LoginOutcome { Ok, Failed, Cancelled, NoAnswer };

class RecordingSocialNetwork final : public SocialNetwork {
 public:
  explicit RecordingSocialNetwork(Timers& timers);

  void login(const std::string& appId, const std::vector<std::string>& permissions,
             SocialListener listener) override;
  void request(const std::string& path, const std::string& method,
               const std::map<std::string, std::string>& fields) override;
  void logout() override;

  // Outcomes for the next logins and requests, in order.
  void scriptLogin(LoginOutcome outcome);
  void scriptRequest(bool ok, std::string response = {});
  // The next request gets no answer at all.
  void scriptRequestNoAnswer();
  // From now on (false) nothing is answered, scripts included (they wait); true answers again.
  void setAnswering(bool answering) { answering_ = answering; }
  // Delivers an event to the current listener at once (a service dialog's answer, an unexpected event).
  void emit(const SocialEvent& event);

  [[nodiscard]] const std::vector<SocialCall>& calls() const { return calls_; }
  [[nodiscard]] std::vector<SocialCall> requests() const;
  [[nodiscard]] int loginCount() const;
  void clear() { calls_.clear(); }

 private:
  void deliver(SocialEvent event);

  Timers& timers_;
  SocialListener listener_;
  std::vector<SocialCall> calls_;
  std::deque<LoginOutcome> loginScript_;
  std::deque<std::optional<SocialEvent>> requestScript_;  // nullopt: no answer
  bool answering_ = true;
  std::vector<Handle> pending_;
};

}  // namespace platform
