#pragma once
// The headless social network: records every call and answers with scripted outcomes on the next frame (a
// login or request without a scripted outcome succeeds).
#include <deque>
#include <map>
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

enum class LoginOutcome { Ok, Failed, Cancelled };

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
  std::deque<SocialEvent> requestScript_;
  std::vector<Handle> pending_;
};

}  // namespace platform
