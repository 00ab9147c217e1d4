#pragma once
// Native alerts, drawn by the platform inside the window on the stage's overlay: a dim backdrop over the
// visible screen, a rounded panel with the title, the wrapped text and one button per label. An alert is
// modal (the overlay swallows every touch while it shows). A button acts when a touch that began on it ends
// over it; the alert then removes itself and calls back, on the same frame, with the button's 1-based index.
// Dropping the handle or cancelling it removes a showing alert without a callback. Several alerts may show at
// once; the newest lies on top.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.hpp"
#include "platform/render_backend.hpp"
#include "platform/types.hpp"

namespace platform {

class Stage;
class Timers;

struct AlertRecord {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  friend bool operator==(const AlertRecord&, const AlertRecord&) = default;
};

class Alerts final {
 public:
  // `screen` is the visible screen in content coordinates (wider than the content area under letterbox
  // scaling); the backdrop covers it and the panel is centred on it.
  Alerts(Stage& stage, TextMeasurer& measurer, Timers& timers, Bounds screen = {0, 0, 480, 320});
  ~Alerts();
  Alerts(const Alerts&) = delete;
  Alerts& operator=(const Alerts&) = delete;

  // An alert without buttons could never be closed: it is a contract error.
  [[nodiscard]] Handle show(std::string title, std::string text, std::vector<std::string> buttons,
                            std::function<void(int index)> onComplete);

  // Test aids. Every alert shown so far, oldest first.
  [[nodiscard]] std::vector<AlertRecord> shown() const;
  [[nodiscard]] bool isShowing() const;
  // The topmost showing alert.
  [[nodiscard]] std::optional<AlertRecord> current() const;
  // Acts as a tap on button `index` (1-based) of the topmost alert; a contract error when no alert shows or
  // the alert has no such button.
  void press(int index);
  // Queues an answer: the next alert shown is answered with button `index` on the following frame. An answer
  // that is not a button of that alert makes show() raise.
  void answerNextWith(int index);

  // For alerts shown from now on.
  void setScreen(Bounds screen);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Breaks `text` into lines no wider than `maxWidth` as `measurer` measures them in `style`: at line feeds,
// then between words; a word wider than a line is broken between characters (never inside a UTF-8 sequence).
std::vector<std::string> wrapText(TextMeasurer& measurer, const TextStyle& style, std::string_view text,
                                  double maxWidth);

}  // namespace platform
