#pragma once
// The teleport count beside its icon. Setting the count writes it into the inventory; a touch on the counter
// pauses a running run and opens the teleport help.
#include <memory>
#include <optional>

#include "gui/TextOutline.hpp"
#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class RunServices;

// What the counter pauses: the run engine.
class PausableRun {
 public:
  virtual ~PausableRun() = default;
  [[nodiscard]] virtual bool paused() const = 0;
  virtual void pause() = 0;
  virtual void start() = 0;
};

class TeleportCounter final {
 public:
  static constexpr double kGap = 5;
  // A large count is drawn smaller, so that the hearts after it keep their place.
  static constexpr double kTextMaxWidth = 60;

  // `engine` may be null.
  TeleportCounter(PausableRun* engine, RunServices& services);
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }

  void setTeleports(int count);
  void decrement();
  [[nodiscard]] int getTeleports() const { return count_; }
  [[nodiscard]] const platform::Text& text() const { return *text_; }
  [[nodiscard]] const platform::DisplayObject& icon() const { return *icon_; }
  [[nodiscard]] const std::shared_ptr<platform::Rect>& hitArea() const { return area_; }

 private:
  bool onTouch(const platform::TouchEvent& event);

  PausableRun* engine_;
  RunServices& services_;
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::DisplayObject> icon_;
  std::shared_ptr<platform::Text> text_;
  std::optional<TextOutline> outline_;
  std::shared_ptr<platform::Rect> area_;
  platform::Handle touch_;
  int count_ = 0;
  bool android_;
  bool helpPausedRun_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
