#pragma once
// What the three star counters share: they show the inventory's balance in the language's number format and
// follow every "stars_changed" from construction until destroy (or until they are gone: the subscription is
// an RAII handle, so a counter dropped without destroy never hears another change).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace vandrel::ui {
class TextButton;
}

namespace game {

class StarsCounterBase : public platform::Group {
 public:
  ~StarsCounterBase() override = default;

  // Shows the current balance.
  virtual void refresh() = 0;
  // Stops following the balance; the owner calls it before removing the counter.
  void destroy();
  [[nodiscard]] bool isListening() const { return listener_ != nullptr; }

  // The balance as it is drawn, and where the counter's star lies on screen (content coordinates): the label
  // keeps clear of it at any balance.
  [[nodiscard]] virtual const platform::Text& shownLabel() const = 0;
  [[nodiscard]] virtual std::optional<platform::Bounds> starBounds() const = 0;

  // The balance as the counters write it: groups of three digits in the chosen language's form.
  [[nodiscard]] static std::string balanceText();

  static constexpr const char* kFont = "tolvane";
  static constexpr double kFontSize = 40;

 protected:
  StarsCounterBase() = default;
  // refresh, then subscribe: the last steps of every counter's construction.
  void startListening();
  [[nodiscard]] static bool onAndroid();
  // Both labels of the button drawn at most `width` wide: a long balance shrinks into the room its picture
  // leaves beside the star.
  static void fitLabels(vandrel::ui::TextButton& button, double width);

 private:
  std::shared_ptr<const std::function<void()>> listener_;
  platform::Handle listening_;
};

}  // namespace game
