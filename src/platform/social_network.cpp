/*
 * Answers social calls locally: a call settles its outcome, logs a line and queues an event that a
 * zero-delay timer hands to the listener. Login sets the session flag and application id that
 * later requests use. A POST takes a longer path: the stored list is read, extended by one entry
 * and written back, and its event is queued once the write reports how it went.
 */
#include "platform/social_network.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/console.hpp"
#include "platform/document_json.hpp"
#include "platform/files.hpp"
#include "platform/handle.hpp"
#include "platform/timers.hpp"

namespace platform {

namespace {

class LocalSocialNetwork final : public SocialNetwork {
 public:
  LocalSocialNetwork(Files& files, Timers& timers, LocalSocialNetworkOptions options)
      : files_(files), timers_(timers), options_(std::move(options)) {}

  void login(const std::string& appId, const std::vector<std::string>& permissions,
             SocialListener listener) override {
    // Replaced before the refusal check, so a refused login is also reported to the new listener.
    listener_ = std::move(listener);
    appId_ = appId;
    // With refusedLogins at 2, the first two calls are refused, logging 1 and then 0 more, and the
    // third succeeds. A refusal also ends a session that was open.
    if (options_.refusedLogins > 0) {
      --options_.refusedLogins;
      loggedIn_ = false;
      log("Social network: login for application \"" + appId + "\" refused (" +
          std::to_string(options_.refusedLogins) + " more refusals set).");
      deliver({"session", "loginFailed", true, "The login was refused."});
      return;
    }
    loggedIn_ = true;
    std::string granted;
    for (const auto& p : permissions) granted += (granted.empty() ? "" : ", ") + p;
    log("Social network: local session opened for application \"" + appId + "\" (permissions: " + granted +
        "); there is no network here, posts are kept in " + kLocalSocialOutboxFile + ".");
    deliver({"session", "login", false,
             std::string("Local session: there is no network here; posts are kept in the local outbox ") +
                 kLocalSocialOutboxFile + "."});
  }

  void request(const std::string& path, const std::string& method,
               const std::map<std::string, std::string>& fields) override {
    const std::string what = method + " " + path;
    // Checked before the method, so a GET without a session is answered as not logged in.
    if (!loggedIn_) {
      log("Social network: " + what + " refused: not logged in.");
      deliver({"request", "", true, "Not logged in: nothing was stored."});
      return;
    }
    if (method != "POST") {
      log("Social network: " + what + " refused: only posts can be kept locally.");
      deliver({"request", "", true, "Only posts can be kept locally: " + what + " needs the network."});
      return;
    }
    // The callback may run after this call has returned, so it holds its own copy of `what`. It
    // uses `this` unguarded because store() drops the outcome once the object is gone.
    store(path, method, fields, [this, what](std::optional<std::size_t> count) {
      if (count) {
        log("Social network: " + what + " stored in the local outbox (" + std::to_string(*count) +
            " posts kept).");
        deliver({"request", "", false,
                 std::string("Stored locally in the outbox ") + kLocalSocialOutboxFile + " (post " +
                     std::to_string(*count) + "); nothing was sent, there is no network here."});
      } else {
        log("Social network: " + what + " could not be stored: the outbox could not be written.");
        deliver({"request", "", true,
                 std::string("The post could not be stored: the outbox ") + kLocalSocialOutboxFile +
                     " could not be written."});
      }
    });
  }

  // The listener stays set, so it still receives the logout event. The event is sent even when no
  // session was open.
  void logout() override {
    loggedIn_ = false;
    log("Social network: local session closed.");
    deliver({"session", "logout", false, ""});
  }

 private:
  void log(const std::string& line) const {
    if (options_.log) {
      options_.log(line);
    } else {
      consoleLine(line);
    }
  }

  // Appends the request to the outbox, then calls `stored` with the number of stored posts, or nullopt when
  // the file was not written. A damaged or oversized outbox (not an array, nested too deep) is set aside beside
  // itself (never over an earlier copy) so the new one starts afresh without losing it; one that cannot be read
  // is not written over.
  void store(const std::string& path, const std::string& method, const std::map<std::string, std::string>& fields,
             std::function<void(std::optional<std::size_t>)> stored) {
    nlohmann::json outbox = nlohmann::json::array();
    const DocumentRead read = files_.readDocument(kLocalSocialOutboxFile);
    if (read.status == DocumentRead::Status::Read || read.status == DocumentRead::Status::TooLarge) {
      // An oversized file has no content to parse, so it is given a null value with the read
      // message as its damage and takes the same path as a broken one.
      DocumentJson parsed = read.status == DocumentRead::Status::TooLarge ? DocumentJson{nullptr, read.message}
                                                                          : parseDocumentJson(read.content);
      // Valid JSON of another kind, such as an object, counts as damage too, since the new entry
      // has to be appended to an array.
      if (!parsed.damage && !parsed.value.is_array()) parsed.damage = "it is not a list of posts";
      if (!parsed.damage) {
        outbox = std::move(parsed.value);
      } else {
        const auto aside = files_.moveDocumentAside(kLocalSocialOutboxFile);
        log(std::string("Social network: ") + kLocalSocialOutboxFile + " was damaged (" + *parsed.damage +
            ") and has been set aside" + (aside ? " as " + *aside : std::string(" (it could not be moved)")) +
            ".");
      }
    }
    // Each inner pair starts with a string, so the JSON library builds an object from the list,
    // not an array of arrays.
    outbox.push_back({{"appId", appId_}, {"path", path}, {"method", method}, {"fields", fields}});
    // Invalid UTF-8 in a field cannot be written as JSON: replace it rather than lose the post.
    const std::string text = outbox.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The count is taken now and includes the new entry: with two posts already kept, a successful
    // write reports 3. The weak pointer is tested before `stored` runs, because `stored` reaches
    // back into this object.
    files_.writeDocument(kLocalSocialOutboxFile, text,
                         [alive = std::weak_ptr<bool>(alive_), count = outbox.size(),
                          stored = std::move(stored)](const WriteResult& r) {
                           if (alive.expired()) return;
                           stored(r.ok ? std::optional<std::size_t>(count) : std::nullopt);
                         });
  }

  // Hands the event to the listener on the next frame.
  void deliver(SocialEvent event) {
    // Handles of timers that have finished are dropped first, so the list does not grow with every
    // event.
    std::erase_if(pending_, [](const Handle& h) { return !h.active(); });
    // The listener is looked up when the timer fires, not here, so an event queued before another
    // login goes to the listener that login set.
    pending_.push_back(timers_.performWithDelay(0, [this, event = std::move(event)](const TimerEvent&) {
      // Copied: the listener may log in again and replace itself.
      if (auto listener = listener_) listener(event);
    }));
  }

  Files& files_;
  Timers& timers_;
  // An own copy: login() counts refusedLogins down in it without touching the caller's options.
  LocalSocialNetworkOptions options_;
  SocialListener listener_;
  std::string appId_;
  bool loggedIn_ = false;
  std::vector<Handle> pending_;
  // Expires with this object: a write's outcome that arrives later is then dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<SocialNetwork> makeLocalSocialNetwork(Files& files, Timers& timers,
                                                      LocalSocialNetworkOptions options) {
  return std::make_unique<LocalSocialNetwork>(files, timers, std::move(options));
}

}  // namespace platform
