/*
 * Builds a panel from a background, two scroll buttons and one text group, then adds each logged
 * text as its own group of wrapped pieces. A new line takes its place from the lower edge of the
 * newest one and keeps it; scrolling moves the whole text group instead. A ring of slots decides
 * which line goes when a new one comes in. The constructor only makes the two groups, so create
 * must also call build, which adds the parts and their listeners.
 */
#include "utils/Console.hpp"

#include <string_view>
#include <vector>

#include "platform/platform.hpp"
#include "platform/render_backend.hpp"
#include "platform/runtime.hpp"
#include "platform/timers.hpp"
#include "vandrel/ui/Button.hpp"

namespace game {

namespace {

// Greedy word wrap by measured width; a word wider than the whole width is broken between characters
// (UTF-8 sequences kept whole).
std::vector<std::string> wrapLines(const std::string& text, double width, const platform::TextStyle& style) {
  auto& measurer = platform::current().textMeasurer();
  auto fits = [&](const std::string& s) { return measurer.measure(style, s).width <= width; };
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  // The bound includes text.size(), so empty text still runs one round with an empty word; the
  // last word sets i to size + 1 and ends the loop. At a width of four characters in a fixed-width
  // font, "ab cd" gives "ab" and "cd".
  while (i <= text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    std::string word = text.substr(i, end - i);
    std::string candidate = line.empty() ? word : line + " " + word;
    if (fits(candidate)) {
      line = std::move(candidate);
    } else {
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      while (!word.empty() && !fits(word)) {
        std::size_t cut = 0;
        std::size_t next = 0;
        while (next < word.size()) {
          std::size_t len = 1;
          while (next + len < word.size() && (static_cast<unsigned char>(word[next + len]) & 0xC0) == 0x80) ++len;
          // The first character is taken even when it does not fit, so cut ends above 0 and each
          // round shortens the word.
          if (cut > 0 && !fits(word.substr(0, next + len))) break;
          next += len;
          cut = next;
        }
        lines.push_back(word.substr(0, cut));
        word.erase(0, cut);
      }
      line = std::move(word);
    }
    i = end + 1;
  }
  // Empty text still yields one empty line, so log creates a text object for it.
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

std::shared_ptr<platform::Rect> filledRect(double left, double top, double w, double h, platform::Color c) {
  auto r = platform::Rect::create(left, top, w, h);
  r->setFillColor(c);
  return r;
}

}  // namespace

std::shared_ptr<Console> Console::create(double width, double height) {
  auto console = std::make_shared<Console>(Token{}, width, height);
  console->build();
  return console;
}

Console::Console(Token, double width, double height)
    : width_(width), height_(height), group_(platform::Group::create()), textGroup_(platform::Group::create()) {}

void Console::build() {
  auto background = filledRect(0, 0, width_, height_, {0, 0, 0, 200.0F / 255.0F});
  std::weak_ptr<platform::Group> weakGroup = group_;
  // Hidden on the next frame, not at once: the tap that the same release makes must still land on the
  // console, not on whatever lies beneath it.
  backgroundTouch_ = background->addTouchListener([this, weakGroup](platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) {
      hide_ = platform::current().timers().performWithDelay(0, [weakGroup](const platform::TimerEvent&) {
        if (auto g = weakGroup.lock()) g->setVisible(false);
      });
    }
    return true;
  });
  backgroundTap_ = background->addTapListener([](platform::TapEvent&) { return true; });
  group_->insert(background);

  const double half = height_ / 2;
  // The button that moves the text up fills the lower half, the other one the upper half: at a
  // height of 320, 160 to 320 and 0 to 160.
  upButton_ = makeScrollButton({0, 1, 0, 1}, {50.0F / 255, 1, 50.0F / 255, 1}, height_ - half, -1, upListener_,
                               upScrolling_);
  downButton_ =
      makeScrollButton({1, 0, 0, 1}, {1, 50.0F / 255, 50.0F / 255, 1}, 0, 1, downListener_, downScrolling_);
  // textWidth leaves out 10 units besides the button: at a width of 320 the text runs from 5 to
  // 295 and the buttons begin at 300.
  textGroup_->setX(5);
  textGroup_->setY(0);
  group_->insert(textGroup_);
}

std::shared_ptr<vandrel::ui::Button> Console::makeScrollButton(platform::Color idle, platform::Color pressed,
                                                               double top, double direction,
                                                               platform::Handle& buttonHandle,
                                                               platform::Handle& scrolling) {
  const double left = width_ - buttonWidth;
  const double h = height_ / 2;
  auto button = vandrel::ui::Button::create(filledRect(left, top, buttonWidth, h, idle),
                                            filledRect(left, top, buttonWidth, h, pressed));
  group_->insert(button);
  std::weak_ptr<platform::Group> weakText = textGroup_;
  // Points at a member of the console, so that the release can cancel the frame listener which the
  // press stored; the member must stay at its address while the button listener is registered.
  platform::Handle* scroll = &scrolling;
  buttonHandle = button->addButtonListener([weakText, scroll, direction](const vandrel::ui::ButtonEvent& e) {
    using vandrel::ui::ButtonPhase;
    if (e.phase == ButtonPhase::Began) {
      *scroll = platform::current().runtime().addFrameListener([weakText, direction](const platform::FrameEvent&) {
        if (auto text = weakText.lock()) text->setY(text->y() + direction * scrollStep);
      });
    } else if (e.phase == ButtonPhase::Ended || e.phase == ButtonPhase::Cancelled) {
      scroll->cancel();
    }
  });
  return button;
}

void Console::log(const std::string& text) {
  // Worked out before position_ moves on: a newest line at y 16 with a local lower bound of 8 puts
  // the next one at 24. The first line starts at 0.
  double lowerEdge = 0;
  if (position_ >= 0) {
    const auto& newest = lines_[static_cast<std::size_t>(position_)];
    if (auto b = newest->localBounds()) lowerEdge = newest->y() + b->yMax;
  }
  // From -1 the first line goes to slot 0. After slot 99 comes 0 again, whose line is by then the
  // oldest and leaves the group before its slot is refilled.
  position_ = (position_ + 1) % maxLines;
  auto& slot = lines_[static_cast<std::size_t>(position_)];
  if (slot) slot->removeSelf();

  const platform::TextStyle style{font, fontSize};
  auto line = platform::Group::create();
  double top = 0;
  for (const auto& piece : wrapLines(text, textWidth(), style)) {
    auto t = platform::Text::create(piece, 0, top, font, fontSize);
    t->setTextColor({1, 1, 1, 1});
    top += t->height();
    line->insert(t);
  }
  line->setX(0);
  line->setY(lowerEdge);
  textGroup_->insert(line);
  slot = std::move(line);
}

}  // namespace game
