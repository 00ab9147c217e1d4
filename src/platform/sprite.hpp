#pragma once
// Animated sprites over sprite sets, and the animator that steps them.
//
// A Sprite shows one frame of its current sequence, the untrimmed frame centred on its origin. While playing
// it advances by clock time × its time scale (stepped by the SpriteAnimator once per frame) and tells its sprite
// listeners:
//   Next  after each frame change;
//   Loop  when the sequence starts over (just before that change's Next);
//   End   when a sequence that does not repeat forever has shown its last frame for its time; the sprite
//           then stops on that frame.
// A sequence of n frames and time t shows each frame for t / n ms (1000 / 60 ms when t is 0). Forward and
// back runs 1..n..2 (then 1 to finish a single bounce), each frame for the same time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.hpp"
#include "platform/listener_list.hpp"
#include "platform/sprite_set.hpp"
#include "platform/sprite_sheet.hpp"

namespace platform {

class Clock;
class Sprite;
class SpriteAnimator;

// Next: the sprite moved on to its next frame; Loop: it started its sequence over; End: it stopped after its
// last repeat.
enum class SpritePhase { Next, Loop, End };

struct SpriteEvent {
  SpritePhase phase = SpritePhase::Next;
  double time = 0;
  std::weak_ptr<Sprite> target;
};

using SpriteListener = std::function<void(const SpriteEvent&)>;

// "next" "loop" "end".
std::string_view nameOf(SpritePhase phase);

class Sprite final : public DisplayObject {
  struct Key {};

 public:
  // Prepared with the set's default sequence, on its first frame, not playing. A null set is a ContractError.
  static std::shared_ptr<Sprite> create(std::shared_ptr<SpriteSet> set);
  Sprite(Key, std::shared_ptr<SpriteSet> set);
  ~Sprite() override;

  // Stops, makes the named sequence current ("" : the default) and shows its first frame. An unknown name is
  // a ContractError.
  void prepare(const std::string& sequence = "");
  // Starts or continues from the current frame; after the end of the sequence it starts over from the first
  // frame. The sprite joins the current SpriteAnimator (ContractError when no platform is running).
  void play();
  void pause();
  [[nodiscard]] bool animating() const { return playing_; }

  // 1-based within the current sequence (on the way back of a bounce, the frame shown).
  [[nodiscard]] int currentFrame() const;
  // Shows frame `frame` (1..frameCount(), else ContractError) and restarts that frame's time. No event.
  void setCurrentFrame(int frame);
  // Frames of the current sequence.
  [[nodiscard]] int frameCount() const { return sequence_->frameCount; }
  [[nodiscard]] const std::string& sequence() const { return sequence_->name; }

  // Multiplies the time the sprite advances by; 0 holds it still. Negative or not a number: ContractError.
  [[nodiscard]] double timeScale() const { return timeScale_; }
  void setTimeScale(double scale);

  // Called on every change of frame, loop and end, all listeners in registration order; the sprite is kept
  // alive for the call. Dropping the handle removes the listener.
  [[nodiscard]] Handle addSpriteListener(SpriteListener listener);

  [[nodiscard]] const std::shared_ptr<SpriteSet>& spriteSet() const { return set_; }
  // The sheet frame shown now.
  [[nodiscard]] const SpriteFrame& shownFrame() const;
  // Its 1-based index in the sheet.
  [[nodiscard]] int sheetFrameIndex() const;

  // The shown frame's untrimmed size; setting either stretches the picture on that axis (kept as a factor
  // over frames of other sizes).
  [[nodiscard]] double width() const override;
  [[nodiscard]] double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  // Draws the trimmed picture at its place inside the untrimmed frame; nothing once the sheet is disposed or
  // when its image cannot be loaded.
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  friend class SpriteAnimator;

  [[nodiscard]] int cycleLength() const;
  [[nodiscard]] int repeats() const;  // 0: forever
  [[nodiscard]] double frameDuration() const;
  // Called by the animator with the clock's time.
  void advance(double now);
  void dispatch(SpritePhase phase, double now);

  std::shared_ptr<SpriteSet> set_;
  ListenerList<void(const SpriteEvent&)> listeners_;
  std::shared_ptr<const SpriteSequence> sequence_;
  int position_ = 0;  // in the sequence's cycle (see frameAt)
  int cyclesDone_ = 0;
  double elapsed_ = 0;  // scaled ms spent on the current frame
  double timeScale_ = 1;
  double widthFactor_ = 1, heightFactor_ = 1;
  mutable CachedTexture texture_;
  bool playing_ = false;
  bool ended_ = false;
  unsigned generation_ = 0;             // changes on every prepare, setCurrentFrame, play and pause
  SpriteAnimator* animator_ = nullptr;  // while registered; cleared by the animator when it lets go
  double lastTime_ = 0;                 // the clock's time up to which the sprite has advanced
};

// Steps the playing sprites, held weakly, once per frame (the Platform calls step after transitions). The
// current platform's animator is the current one: Sprite::play registers with it.
class SpriteAnimator final {
 public:
  explicit SpriteAnimator(const Clock& clock);
  ~SpriteAnimator();
  SpriteAnimator(const SpriteAnimator&) = delete;
  SpriteAnimator& operator=(const SpriteAnimator&) = delete;

  // The current platform's animator, or nullptr when no platform is running.
  static SpriteAnimator* current();

  // Advances every registered sprite by (now - the time it last advanced to) × its time scale, over a snapshot:
  // a sprite that starts playing during the step begins on the next one. Sprites that stopped or died are let go.
  void step(double now);
  // Sprites registered now (playing, or stopped since the last step).
  [[nodiscard]] int registeredCount() const { return static_cast<int>(sprites_.size()); }

 private:
  friend class Sprite;
  void add(const std::shared_ptr<Sprite>& sprite);

  const Clock& clock_;
  std::vector<std::weak_ptr<Sprite>> sprites_;
};

}  // namespace platform
