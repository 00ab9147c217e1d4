#pragma once
// The prompt that now and then asks the player to rate the game in the phone's store: decided once, at
// construction, from the launch counter and the stored answer; the answer goes into the session record.
#include <memory>
#include <string>

#include "platform/handle.hpp"

namespace game {

class RateMe final {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Decides and, when it asks, shows the alert; the object must be kept until the alert is answered (dropping
  // it closes the alert unanswered).
  static std::shared_ptr<RateMe> create();
  explicit RateMe(Token) {}

  // Whether this launch asks: on a phone ("iPhone OS", "Android"), when the player has not answered for good,
  // at `launches` and every `frequency` launches after it (only at `launches` when the frequency is 0 or less).
  [[nodiscard]] static bool shouldAsk(const std::string& platformName, double rateMeState, double launchesCounter,
                                      double launches, double frequency);

  // While its alert shows.
  [[nodiscard]] bool showing() const { return alert_.active(); }

 private:
  void answer(int button);

  platform::Handle alert_;
};

}  // namespace game
