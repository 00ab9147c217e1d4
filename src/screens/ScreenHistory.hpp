#pragma once
// The screens shown, newest last, each with the state data saved for it when it was left.
#include <optional>
#include <utility>
#include <vector>

#include "screens/IScreen.hpp"

namespace game {

class ScreenHistory final {
 public:
  struct Entry {
    ScreenName name;
    ScreenStateData data;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // Appends unless the top entry names the same screen.
  void push(ScreenName name, ScreenStateData data);
  // Drops the top entry and returns the one then on top; with fewer than two entries nothing changes and
  // nothing comes back.
  std::optional<Entry> pop();
  // The top entry's state data; nothing on an empty history.
  void updateLastScreenStateData(ScreenStateData data);

  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
