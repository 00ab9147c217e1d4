/*
 * Plays a sequence as a position within a cycle, which is longer than the frame count when the
 * sequence bounces. play() registers the sprite with an animator and notes the time; each step
 * then has advance() turn clock time into scaled milliseconds, spend them one frame duration at a
 * time and tell the listeners. Listeners may change the sprite in the middle of this, so a
 * generation counter tells advance() when to give up. Size and drawing are worked out from the
 * frame shown at that moment.
 */
#include "platform/sprite.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"
#include "platform/platform.hpp"

namespace platform {

namespace {

constexpr double kAppFrameMs = 1000.0 / 60.0;
// Frame times are sums of clock differences; this absorbs their rounding so that a frame due exactly at a
// clock tick is not put off to the next one.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<SpriteSet> set) {
  if (!set) throw ContractError(errors::kSpriteWithoutSet);
  return std::make_shared<Sprite>(Key{}, std::move(set));
}

// set_ is declared before sequence_, so it is already filled when the lookup uses it; the
// parameter has been moved from by then.
Sprite::Sprite(Key, std::shared_ptr<SpriteSet> set) : set_(std::move(set)), sequence_(set_->findSequence("")) {}

Sprite::~Sprite() = default;

void Sprite::prepare(const std::string& sequence) {
  // Looked up before anything changes, so an unknown name leaves the sprite playing as it was.
  auto found = set_->findSequence(sequence);
  if (!found) throw ContractError(errors::spriteHasNoSequence(sequence));
  sequence_ = std::move(found);
  position_ = 0;
  cyclesDone_ = 0;
  elapsed_ = 0;
  playing_ = false;
  ended_ = false;
  ++generation_;
}

void Sprite::play() {
  if (playing_ && animator_) return;
  // A sprite whose animator has gone may still count as playing; it joins the current one.
  SpriteAnimator* animator = animator_ ? animator_ : SpriteAnimator::current();
  if (!animator) throw ContractError(errors::kSpriteWithoutAnimator);
  if (ended_) {
    position_ = 0;
    cyclesDone_ = 0;
    elapsed_ = 0;
    ended_ = false;
  }
  if (!playing_) {
    playing_ = true;
    ++generation_;
  }
  // Time spent paused is not counted, but elapsed_ is kept: a sprite paused 30 ms into a 100 ms
  // frame shows it for 70 ms more.
  lastTime_ = animator->clock_.now();
  // A sprite paused and resumed between two steps is still registered; adding it again would
  // advance it from two entries.
  if (!animator_) animator->add(std::static_pointer_cast<Sprite>(shared_from_this()));
}

// The sprite stays registered until the animator's next step lets it go.
void Sprite::pause() {
  if (!playing_) return;
  playing_ = false;
  ++generation_;
}

int Sprite::currentFrame() const {
  const int n = sequence_->frameCount;
  // For 4 frames, positions 0 to 3 show frames 1 to 4, and positions 4, 5 and 6 show 3, 2 and 1 on
  // the way back.
  return position_ < n ? position_ + 1 : 2 * n - 1 - position_;
}

void Sprite::setCurrentFrame(int frame) {
  if (frame < 1 || frame > sequence_->frameCount) {
    throw ContractError(errors::sequenceHasNoFrame(sequence_->name, frame, sequence_->frameCount));
  }
  // This is always a position on the forward leg, even if the sprite was on its way back. Repeats
  // already done still count.
  position_ = frame - 1;
  elapsed_ = 0;
  ended_ = false;
  ++generation_;
}

void Sprite::setTimeScale(double scale) {
  // Written as a negation so that NaN, which fails every comparison, is rejected too.
  if (!(scale >= 0) || std::isinf(scale)) throw ContractError(errors::kBadTimeScale);
  timeScale_ = scale;
}

const SpriteFrame& Sprite::shownFrame() const { return set_->frame(sequence_->startFrame + currentFrame() - 1); }

// Three 1-based numbers are added, hence the 2 taken off: a set starting at sheet frame 10, a
// sequence starting at 3 and current frame 2 give 13.
int Sprite::sheetFrameIndex() const { return set_->startFrame() + sequence_->startFrame + currentFrame() - 2; }

double Sprite::width() const { return shownFrame().spriteSourceSize.width * widthFactor_; }
double Sprite::height() const { return shownFrame().spriteSourceSize.height * heightFactor_; }

void Sprite::setWidth(double w) {
  const double source = shownFrame().spriteSourceSize.width;
  // A frame without width keeps the old factor, avoiding a division by zero. Setting 100 on a 50
  // wide frame gives factor 2, so a later 40 wide frame reports 80.
  if (source > 0) widthFactor_ = w / source;
}

void Sprite::setHeight(double h) {
  const double source = shownFrame().spriteSourceSize.height;
  if (source > 0) heightFactor_ = h / source;
}

// For 4 frames, a single bounce (-1) has 7 positions, 1 2 3 4 3 2 1. A repeating one has 6 and
// leaves out the final 1, because the next cycle opens with it. One frame is handled apart, as 2 *
// n - 2 would be 0.
int Sprite::cycleLength() const {
  const int n = sequence_->frameCount;
  if (sequence_->loop >= 0 || n == 1) return n;
  return sequence_->loop == -1 ? 2 * n - 1 : 2 * n - 2;
}

int Sprite::repeats() const {
  const int loop = sequence_->loop;
  if (loop > 0) return loop;
  return loop == -1 ? 1 : 0;
}

double Sprite::frameDuration() const {
  return sequence_->timeMs > 0 ? sequence_->timeMs / sequence_->frameCount : kAppFrameMs;
}

std::string_view nameOf(SpritePhase phase) {
  switch (phase) {
    case SpritePhase::Next:
      return "next";
    case SpritePhase::Loop:
      return "loop";
    case SpritePhase::End:
      return "end";
  }
  return {};
}

Handle Sprite::addSpriteListener(SpriteListener listener) { return listeners_.add(std::move(listener)); }

void Sprite::dispatch(SpritePhase phase, double now) {
  if (listeners_.empty()) return;
  const auto keepAlive = std::static_pointer_cast<Sprite>(shared_from_this());
  listeners_.dispatch(SpriteEvent{phase, now, keepAlive});
}

void Sprite::advance(double now) {
  const double scaled = (now - lastTime_) * timeScale_;
  // Moved on even when nothing advances, so time that passes at scale 0 is not made up later.
  lastTime_ = now;
  if (!playing_ || !(scaled > 0)) return;
  elapsed_ += scaled;
  // A listener that prepares, pauses, plays or sets the frame takes over: the rest of this step is dropped.
  const unsigned generation = generation_;
  const auto undisturbed = [&] { return playing_ && generation_ == generation; };
  while (undisturbed()) {
    // One late step can cover several frames: 250 ms at 100 ms a frame makes two changes and
    // leaves 50 ms for the third frame.
    const double duration = frameDuration();
    if (elapsed_ + kTimeEpsilon < duration) break;
    elapsed_ = std::max(0.0, elapsed_ - duration);
    if (position_ + 1 < cycleLength()) {
      ++position_;
      dispatch(SpritePhase::Next, now);
      continue;
    }
    const int total = repeats();
    // The cycle just finishing is not yet in cyclesDone_, hence the + 1: with 3 repeats the end
    // comes when it holds 2.
    if (total != 0 && cyclesDone_ + 1 >= total) {
      // Set before the dispatch, so an End listener that calls play() starts again from the first
      // frame.
      playing_ = false;
      ended_ = true;
      elapsed_ = 0;
      dispatch(SpritePhase::End, now);
      break;
    }
    ++cyclesDone_;
    position_ = 0;
    dispatch(SpritePhase::Loop, now);
    if (undisturbed()) dispatch(SpritePhase::Next, now);
  }
}

void Sprite::render(DrawBatcher& context, const Affine& world, float alpha) const {
  const auto& sheet = set_->sheet();
  if (sheet->disposed()) return;
  const SpriteFrame& frame = shownFrame();
  const SpriteRect& picture = frame.spriteColorRect;
  const SpriteRect& texture = frame.textureRect;
  if (picture.width <= 0 || picture.height <= 0) return;
  const auto info = context.imageTexture(sheet->imagePath(), false, texture_);
  if (!info || info->pixelWidth <= 0 || info->pixelHeight <= 0) return;

  // The untrimmed frame is centred on the origin; the trimmed picture sits at its place inside it.
  const double left = (picture.x - frame.spriteSourceSize.width / 2) * widthFactor_;
  const double top = (picture.y - frame.spriteSourceSize.height / 2) * heightFactor_;
  const Bounds local{left, top, left + picture.width * widthFactor_, top + picture.height * heightFactor_};
  const double tw = info->pixelWidth, th = info->pixelHeight;
  const Color color{1, 1, 1, alpha};
  if (!frame.textureRotated) {
    const Bounds uv{texture.x / tw, texture.y / th, (texture.x + texture.width) / tw,
                    (texture.y + texture.height) / th};
    context.drawQuad(*info, local, uv, world, color);
    return;
  }
  // Turned 90° clockwise in the image: the picture's top edge runs down the right side of its region.
  const float u0 = static_cast<float>(texture.x / tw), u1 = static_cast<float>((texture.x + texture.height) / tw);
  const float v0 = static_cast<float>(texture.y / th), v1 = static_cast<float>((texture.y + texture.width) / th);
  const auto fx = [](double v) { return static_cast<float>(v); };
  const VertexColor c = toVertexColor(color);
  const Vertex vertices[4] = {{fx(local.xMin), fx(local.yMin), c, u1, v0},
                              {fx(local.xMax), fx(local.yMin), c, u1, v1},
                              {fx(local.xMax), fx(local.yMax), c, u0, v1},
                              {fx(local.xMin), fx(local.yMax), c, u0, v0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  context.drawTriangles(info->id, vertices, 4, indices, 6, world);
}

SpriteAnimator::SpriteAnimator(const Clock& clock) : clock_(clock) {}

SpriteAnimator::~SpriteAnimator() {
  // Sprites can outlive the animator, and a pointer left behind would dangle. playing_ is
  // untouched, so a later play() can join another animator.
  for (const auto& weak : sprites_) {
    if (auto sprite = weak.lock(); sprite && sprite->animator_ == this) sprite->animator_ = nullptr;
  }
}

SpriteAnimator* SpriteAnimator::current() { return hasCurrent() ? &platform::current().sprites() : nullptr; }

void SpriteAnimator::add(const std::shared_ptr<Sprite>& sprite) {
  sprite->animator_ = this;
  sprites_.push_back(sprite);
}

void SpriteAnimator::step(double now) {
  // A listener may start another sprite, and the push_back can reallocate the vector. Indexes up
  // to a fixed count stay valid where iterators would not.
  const std::size_t count = sprites_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (auto sprite = sprites_[i].lock(); sprite && sprite->animator_ == this) sprite->advance(now);
  }
  // Done after the loop, so a sprite stopped and started again by listeners within one step keeps
  // its place.
  std::erase_if(sprites_, [this](const std::weak_ptr<Sprite>& weak) {
    const auto sprite = weak.lock();
    if (!sprite) return true;
    if (sprite->playing_) return false;
    if (sprite->animator_ == this) sprite->animator_ = nullptr;
    return true;
  });
}

}  // namespace platform
