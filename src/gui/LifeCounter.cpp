/*
 * Keeps a life count and a row of hearts that catches up with it through blinking. Each change
 * adjusts the count first and then starts a blink, a chain of one-shot timers that can end in a
 * callback. The counter's list owns the running blinks, so clearing it ends them.
 */
#include "gui/LifeCounter.hpp"

#include <algorithm>

#include "game/RunServices.hpp"
#include "platform/platform.hpp"
#include "platform/timers.hpp"

namespace game {

LifeCounter::LifeCounter(RunServices& services) : services_(services), group_(platform::Group::create()) {}

std::shared_ptr<platform::DisplayObject> LifeCounter::makeHeart() {
  auto heart = services_.getImage("graphics/gameScreen/life.png");
  // A plain rectangle stands in when the picture cannot be had, so each life still has a heart to
  // show.
  if (!heart) heart = platform::Rect::create(0, 0, 25, 22);
  heart->setReferencePoint(platform::ReferencePoint::CenterLeft);
  group_->insert(heart);
  return heart;
}

void LifeCounter::layOut() {
  for (std::size_t i = 0; i < hearts_.size(); ++i) {
    hearts_[i]->setX(static_cast<double>(i) * 32);
    hearts_[i]->setY(0);
  }
}

void LifeCounter::initHearths(int count) {
  for (auto& h : hearts_) h->removeSelf();
  hearts_.clear();
  // Dropping the blinks also drops their end callbacks, which would otherwise act on the old row.
  blinks_.clear();
  for (int i = 0; i < count; ++i) hearts_.push_back(makeHeart());
  layOut();
  count_ = count;
}

void LifeCounter::blink(const std::shared_ptr<platform::DisplayObject>& heart, double hidden, double shown,
                        int times, std::function<void()> done) {
  auto b = std::make_shared<Blink>();
  b->heart = heart;
  b->hidden = hidden;
  b->shown = shown;
  // Two steps per blink, and at least one blink. A lost heart with 3 blinks of 150 ms hidden and
  // 150 ms shown takes 6 steps, or 900 ms, before it goes.
  b->steps = 2 * std::max(1, times);
  b->visible = heart->isVisible();
  b->onEnd = std::move(done);
  blinks_.push_back(b);
  advance(b);
}

// Hidden, shown, hidden, ...: one timer per toggle, held by the blink, which the counter owns.
void LifeCounter::advance(const std::shared_ptr<Blink>& b) {
  const auto heart = b->heart.lock();
  if (!heart) return;
  if (b->done >= b->steps) {
    heart->setVisible(b->visible);
    // This copy keeps the blink alive once it leaves the list, so its end callback can still run.
    const std::shared_ptr<Blink> keep = b;
    blinks_.erase(std::remove(blinks_.begin(), blinks_.end(), keep), blinks_.end());
    if (keep->onEnd) keep->onEnd();
    return;
  }
  const bool hiding = b->done % 2 == 0;
  heart->setVisible(hiding ? !b->visible : b->visible);
  ++b->done;
  // Held weakly, so a timer that fires after the blink was dropped does nothing.
  std::weak_ptr<Blink> weak = b;
  b->timer = platform::current().timers().performWithDelay(hiding ? b->hidden : b->shown,
                                                           [this, weak](const platform::TimerEvent&) {
                                                             if (const auto blink = weak.lock()) advance(blink);
                                                           });
}

void LifeCounter::decrementWithAnimation() {
  if (count_ <= 0) return;
  // The count falls before the heart goes, so a second loss during the blink picks the next heart:
  // from 3 lives, index 2 and then index 1.
  const std::size_t index = static_cast<std::size_t>(count_ - 1);
  --count_;
  if (index >= hearts_.size()) return;
  const auto heart = hearts_[index];
  blink(heart, 150, 150, 3, [this, heart] {
    heart->removeSelf();
    // Found by identity, because its index may have shifted while it blinked.
    hearts_.erase(std::remove(hearts_.begin(), hearts_.end(), heart), hearts_.end());
    layOut();
  });
}

void LifeCounter::incrementWithAnimation() {
  ++count_;
  const auto heart = makeHeart();
  hearts_.push_back(heart);
  layOut();
  blink(heart, 150, 100, 2, nullptr);
}

}  // namespace game
