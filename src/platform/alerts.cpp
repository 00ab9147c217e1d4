/*
 * Shows modal message boxes and hands the chosen button's index to a callback. An alert is
 * recorded, built as a group of shapes with touch listeners, put on the overlay and listed as
 * showing. A tap, a press from code and a scripted answer all end in State::act, which takes the
 * alert down and then calls back; cancelling the handle takes it down without the call. Listeners
 * and timers hold the state and the entry weakly, so a late event finds nothing to act on.
 */
#include "platform/alerts.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/error_messages.hpp"
#include "platform/listener_list.hpp"
#include "platform/overlay_widgets.hpp"
#include "platform/timers.hpp"
#include "platform/utf8.hpp"

namespace platform {

namespace {

// The widest the panel gets; a narrower screen shrinks it, so 300 units of screen give 300 - 2 ×
// 14 = 272.
constexpr double kPanelWidth = 280;
constexpr double kPadding = 14;
constexpr double kTitleSize = 17;
constexpr double kTextSize = 13;
constexpr double kLabelSize = 15;
constexpr double kButtonHeight = 34;
constexpr double kGap = 8;
constexpr double kButtonRadius = overlay::kPanelRadius / 2;

constexpr Color kPanelFill{0.96f, 0.96f, 0.97f, 1};
constexpr Color kPanelStroke{0.55f, 0.55f, 0.6f, 1};
constexpr Color kTitleColor{0.08f, 0.08f, 0.1f, 1};
constexpr Color kTextColor{0.2f, 0.2f, 0.24f, 1};
constexpr Color kLabelColor{0.1f, 0.3f, 0.75f, 1};

// Adds centred lines of text to `group`, the first one's top at `top`; returns the y below the last line.
double addLines(Group& group, TextMeasurer& measurer, const std::vector<std::string>& lines,
                const TextStyle& style, Color color, double centreX, double top) {
  // One height for every line, whatever its letters; build measures the same sample for the
  // panel's height, so the two must stay alike.
  const double lineHeight = measurer.measure(style, "Ag").height;
  for (const std::string& line : lines) {
    // A blank line draws nothing but still moves the next one down.
    if (!line.empty()) {
      auto text = Text::create(line, 0, top, style.font, style.size);
      text->setTextColor(color);
      text->setX(centreX);
      group.insert(text);
    }
    top += lineHeight;
  }
  return top;
}

}  // namespace

// Fills each line greedily, word by word. Spaces only separate words: a run of them becomes one,
// and those at a paragraph's ends vanish. An empty text still gives one empty line.
std::vector<std::string> wrapText(TextMeasurer& measurer, const TextStyle& style, std::string_view text,
                                  double maxWidth) {
  // Measures the whole candidate line instead of adding up word widths, so the spaces count too.
  const auto fits = [&](const std::string& s) { return measurer.measure(style, s).width <= maxWidth; };
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    const std::size_t linesBefore = out.size();
    std::string current;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      if (paragraph[pos] == ' ') {
        ++pos;
        continue;
      }
      const std::size_t wordEnd = std::min(paragraph.find(' ', pos), paragraph.size());
      const std::string word(paragraph.substr(pos, wordEnd - pos));
      pos = wordEnd;
      std::string joined = current;
      if (!joined.empty()) joined += ' ';
      joined += word;
      if (fits(joined)) {
        current = std::move(joined);
        continue;
      }
      // The word does not fit behind the current line: that line is finished and the word is tried
      // alone on a new one.
      if (!current.empty()) out.push_back(std::exchange(current, {}));
      if (fits(word)) {
        current = word;
        continue;
      }
      // Too wide even alone: cut by code points. The last piece stays in current, so the next word
      // may still join it.
      for (std::size_t i = 0; i < word.size();) {
        const std::string glyph = word.substr(i, utf8CodePointLength(word, i));
        i += glyph.size();
        // The first glyph of a line is taken even when it is wider than the line; otherwise an
        // empty line would come out.
        if (!current.empty() && !fits(current + glyph)) out.push_back(std::exchange(current, {}));
        current += glyph;
      }
    }
    // A paragraph without words keeps its place as an empty line: "a\n\nb" gives "a", "" and "b",
    // and "a\n" gives "a" and "".
    if (!current.empty() || out.size() == linesBefore) out.push_back(current);
    if (end >= text.size()) break;
    start = end + 1;
  }
  return out;
}

// Shared, so that closures can hold it weakly and notice when the Alerts object has gone.
struct Alerts::State {
  struct Entry {
    AlertRecord record;
    std::function<void(int)> onComplete;
    std::shared_ptr<Group> group;
    overlay::OverlayButtons buttons;
    std::vector<Handle> listeners;
    Handle scriptedAnswer;
  };

  State(Stage& s, TextMeasurer& m, Timers& t, Bounds b) : stage(s), measurer(m), timers(t), screen(b) {}

  // The stage, measurer and timers are borrowed and must outlive this state.
  Stage& stage;
  TextMeasurer& measurer;
  Timers& timers;
  Bounds screen;
  Registry<std::shared_ptr<Entry>> showing;  // oldest first, keyed by the entry
  std::vector<AlertRecord> history;
  // Scripted button indices, used up one per alert in the order they were queued.
  std::deque<int> answers;

  // Takes the alert off the screen; the listeners stay alive in the entry until it is dropped, which the
  // dispatch's own snapshot makes safe even from inside one of them.
  void close(const std::shared_ptr<Entry>& e) {
    showing.remove(e.get());
    takeDown(*e);
  }
  static void takeDown(Entry& e) {
    e.group->removeSelf();
    e.scriptedAnswer.release();
  }

  // Closes first, so that the callback already sees the alert gone and may show another one. The
  // callback is moved to a local, which keeps it alive while it runs.
  void act(const std::shared_ptr<Entry>& e, int index) {
    close(e);
    if (auto callback = std::move(e->onComplete)) callback(index);
  }

  bool onButtonTouch(const std::shared_ptr<Entry>& e, int index, const TouchEvent& event) {
    // Zero means that no button has acted yet; indices count from 1, so none of them is mistaken
    // for it.
    if (const int acted = e->buttons.onButtonTouch(index, event)) act(e, acted);
    return true;
  }

  // Touches outside the buttons: swallowed; a held button looks released while the finger is off it.
  bool onBackdropTouch(const std::shared_ptr<Entry>& e, const TouchEvent& event) {
    e->buttons.onBackdropTouch(event);
    return true;
  }

  void build(const std::shared_ptr<Entry>& e, const std::weak_ptr<State>& self) {
    // The entry owns these listeners; a strong pointer inside them would form a cycle and keep the
    // entry alive for good.
    const std::weak_ptr<Entry> weak = e;
    auto& group = *e->group;
    const auto listen =
        [&](DisplayObject& object,
            const std::function<bool(State&, const std::shared_ptr<Entry>&, const TouchEvent&)>& fn) {
          e->listeners.push_back(object.addTouchListener([self, weak, fn](const TouchEvent& event) {
            auto state = self.lock();
            auto entry = weak.lock();
            return state && entry ? fn(*state, entry, event) : true;
          }));
        };

    auto backdrop = overlay::addBackdrop(group, screen);
    listen(*backdrop, [](State& s, const std::shared_ptr<Entry>& en, const TouchEvent& ev) {
      return s.onBackdropTouch(en, ev);
    });

    const double width = std::min(kPanelWidth, screen.width() - 2 * kPadding);
    const double inner = width - 2 * kPadding;
    const double centreX = (screen.xMin + screen.xMax) / 2;
    const TextStyle titleStyle{"", kTitleSize};
    const TextStyle textStyle{"", kTextSize};
    // wrapText would return one blank line for an empty title, and the panel would reserve height
    // for it.
    const auto titleLines = e->record.title.empty() ? std::vector<std::string>{}
                                                    : wrapText(measurer, titleStyle, e->record.title, inner);
    const auto textLines =
        e->record.text.empty() ? std::vector<std::string>{} : wrapText(measurer, textStyle, e->record.text, inner);
    const double titleHeight = static_cast<double>(titleLines.size()) * measurer.measure(titleStyle, "Ag").height;
    const double textHeight = static_cast<double>(textLines.size()) * measurer.measure(textStyle, "Ag").height;
    // At least 1, as show refuses an empty list; the unsigned count - 1 and the division by count
    // below rely on it.
    const std::size_t count = e->record.buttons.size();
    // Two buttons share a row; three or more stack, as phones lay them out.
    const bool row = count <= 2;
    // Three stacked buttons take 3 × 34 + 2 × 8 = 118.
    const double buttonsHeight =
        row ? kButtonHeight : static_cast<double>(count) * kButtonHeight + static_cast<double>(count - 1) * kGap;
    // Adds up the same gaps that y steps through below; change both together, or the buttons no
    // longer end one padding above the panel's lower edge.
    const double height = kPadding + titleHeight + (titleHeight > 0 && textHeight > 0 ? kGap : 0) + textHeight +
                          2 * kGap + buttonsHeight + kPadding;
    const double top = (screen.yMin + screen.yMax) / 2 - height / 2;

    auto panel = overlay::addPanel(group, centreX - width / 2, top, width, height, kPanelFill);
    panel->setStrokeColor(kPanelStroke);
    panel->setStrokeWidth(1);

    double y = addLines(group, measurer, titleLines, titleStyle, kTitleColor, centreX, top + kPadding);
    if (titleHeight > 0 && textHeight > 0) y += kGap;
    y = addLines(group, measurer, textLines, textStyle, kTextColor, centreX, y) + 2 * kGap;

    const TextStyle labelStyle{"", kLabelSize};
    // In a panel 280 wide, inner is 252: two buttons get (252 - 8) / 2 = 122 each, a single one
    // all 252.
    const double buttonWidth =
        row ? (inner - static_cast<double>(count - 1) * kGap) / static_cast<double>(count) : inner;
    for (std::size_t i = 0; i < count; ++i) {
      const double left = centreX - inner / 2 + (row ? static_cast<double>(i) * (buttonWidth + kGap) : 0);
      const double buttonTop = y + (row ? 0 : static_cast<double>(i) * (kButtonHeight + kGap));
      auto button = e->buttons.add(group, left, buttonTop, buttonWidth, kButtonHeight, kButtonRadius,
                                   e->record.buttons[i], labelStyle, kLabelColor);
      const int index = static_cast<int>(i) + 1;
      listen(*button, [index](State& s, const std::shared_ptr<Entry>& en, const TouchEvent& ev) {
        return s.onButtonTouch(en, index, ev);
      });
    }
  }
};

Alerts::Alerts(Stage& stage, TextMeasurer& measurer, Timers& timers, Bounds screen)
    : state_(std::make_shared<State>(stage, measurer, timers, screen)) {}

Alerts::~Alerts() {
  // Showing alerts leave the stage without a callback.
  for (const auto& e : state_->showing.entries()) e->value->group->removeSelf();
}

Handle Alerts::show(std::string title, std::string text, std::vector<std::string> buttons,
                    std::function<void(int index)> onComplete) {
  if (buttons.empty()) throw ContractError(errors::kAlertWithoutButtons);
  State& s = *state_;
  auto e = std::make_shared<State::Entry>();
  e->record = AlertRecord{std::move(title), std::move(text), std::move(buttons)};
  e->onComplete = std::move(onComplete);
  e->group = Group::create();
  s.history.push_back(e->record);

  // Checked before anything reaches the overlay, so a wrong answer raises with no alert left on
  // screen. It is already off the queue then and does not pass to the next alert.
  std::optional<int> answer;
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
    if (*answer < 1 || *answer > static_cast<int>(e->record.buttons.size())) {
      throw ContractError(errors::scriptedAnswerNotAButton(*answer, e->record.title));
    }
  }

  const std::weak_ptr<State> self = state_;
  const std::weak_ptr<State::Entry> weak = e;
  s.build(e, self);
  s.stage.overlay().insert(e->group);
  // Cancelling the handle takes the alert down without a callback.
  Handle handle = s.showing.add(e, e.get(), [](std::shared_ptr<State::Entry>& entry) {
    // A running listener may still hold the entry, so leaving the list is not enough to silence
    // the callback.
    entry->onComplete = nullptr;
    State::takeDown(*entry);
  });

  if (answer) {
    // Deferred, so that the caller has its handle before the callback runs.
    e->scriptedAnswer = s.timers.performWithDelay(0, [self, weak, index = *answer](const TimerEvent&) {
      auto state = self.lock();
      auto entry = weak.lock();
      if (!state || !entry) return;
      entry->scriptedAnswer.release();  // this timer is firing: forget it rather than cancel it
      // The alert may have been pressed or cancelled before the timer fired; it is then no longer
      // listed and must not act again.
      if (state->showing.contains(entry.get())) state->act(entry, index);
    });
  }
  return handle;
}

std::vector<AlertRecord> Alerts::shown() const { return state_->history; }

bool Alerts::isShowing() const { return !state_->showing.empty(); }

std::optional<AlertRecord> Alerts::current() const {
  if (state_->showing.empty()) return std::nullopt;
  // New alerts are added at the end, so the last entry is the topmost.
  return state_->showing.entries().back()->value->record;
}

void Alerts::press(int index) {
  if (state_->showing.empty()) throw ContractError(errors::pressWithNoAlert(index));
  // A copy of the pointer, since act removes the list's own while the entry is still in use.
  const auto e = state_->showing.entries().back()->value;
  if (index < 1 || index > static_cast<int>(e->record.buttons.size())) {
    throw ContractError(errors::alertHasNoButton(e->record.title, index));
  }
  e->buttons.release();
  state_->act(e, index);
}

// Any index is accepted here; it is checked against the buttons once an alert takes it.
void Alerts::answerNextWith(int index) { state_->answers.push_back(index); }

void Alerts::setScreen(Bounds screen) { state_->screen = screen; }

}  // namespace platform
