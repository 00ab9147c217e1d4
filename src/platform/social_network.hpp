#pragma once
// The social network (log-in, requests such as a post to the player's wall). Outcomes reach the listener
// given to login() as events, always on a later frame, never inside the call. There is no network here: the
// local service keeps posts in an outbox file in the documents folder and its answers say exactly that.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Files;
class Timers;

struct SocialEvent {
  std::string type;   // "session", "request", "dialog"
  std::string phase;  // session: "login", "loginFailed", "loginCancelled", "logout"
  bool isError = false;
  std::string response;
  friend bool operator==(const SocialEvent&, const SocialEvent&) = default;
};

using SocialListener = std::function<void(const SocialEvent&)>;

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  // Logs in (again); the listener replaces any earlier one and receives every later event.
  virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                     SocialListener listener) = 0;
  virtual void request(const std::string& path, const std::string& method,
                       const std::map<std::string, std::string>& fields) = 0;
  virtual void logout() = 0;
};

struct LocalSocialNetworkOptions {
  // Receives the service's log lines; empty: they go to the console.
  std::function<void(const std::string&)> log;
  // The first this many logins are refused ("loginFailed"), as when the network cannot be reached; lets a
  // script or a test walk the game's retry path in the real program.
  int refusedLogins = 0;
};

// The outbox in the documents folder: a JSON array of the stored requests.
inline constexpr const char* kLocalSocialOutboxFile = ".socialOutbox.json";

// Login succeeds, as a local session (after `refusedLogins` refusals). A "POST" request while logged in is
// appended to the outbox (written atomically) and answered with a response saying it was stored locally, or with
// an error when the outbox could not be written. Other methods, and requests without a session, are answered with
// an error.
std::unique_ptr<SocialNetwork> makeLocalSocialNetwork(Files& files, Timers& timers,
                                                      LocalSocialNetworkOptions options = {});

}  // namespace platform
