#pragma once
// The pet shop's horizontal strip: item views side by side on a content group that the toolkit's scroll
// component drags and flings inside a window. View i (from 1) has its centre at x = (i − 1) × pitch, y = 0 of
// the content; the content's left edge starts at the window's left edge.
//
// The strip's owner calls destroy before letting it go.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/ui/PlatformInput.hpp"

namespace vandrel::ui {
class ScrollComponent;
}

namespace game {

class SlideShow final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  // `touchArea` and `window` in the strip's own coordinates; the views may contain nulls (empty slots).
  static std::shared_ptr<SlideShow> create(const std::vector<std::shared_ptr<platform::DisplayObject>>& views,
                                           double itemWidth, double gap, const vandrel::Rect& touchArea,
                                           const vandrel::Rect& window);
  SlideShow(Token, double itemWidth, double gap, const vandrel::Rect& window, std::size_t count);
  ~SlideShow() override;

  // The view in the window's left slot, from 1: the first whose slot (its width and half the gap on its
  // right) still reaches the window's left edge; clamped to 1 … number of views.
  [[nodiscard]] int getSelectedScreenIndex() const;
  // Puts view i's left edge at the window's left edge at once; the content never moves right of its start,
  // never leaves empty space at its right end when it is wider than the window, and starts at the window's
  // left edge when it is narrower.
  void setSelectedScreenIndex(int index);
  // The x of the content's left edge in the strip's coordinates.
  [[nodiscard]] double getContentX() const;
  // Receives every event of the tracked touch (in content coordinates).
  void setTouchEventCallback(std::function<void(const vandrel::ui::TouchEvent&)> callback);
  void destroy();

  [[nodiscard]] double pitch() const { return itemWidth_ + gap_; }
  [[nodiscard]] const vandrel::Rect& window() const { return window_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::ScrollComponent>& scrollComponent() const { return scroll_; }
  [[nodiscard]] const std::shared_ptr<platform::Group>& content() const { return content_; }

 private:
  [[nodiscard]] double contentWidth() const;

  double itemWidth_;
  double gap_;
  vandrel::Rect window_;
  std::size_t count_;
  std::shared_ptr<platform::Group> content_;
  std::shared_ptr<vandrel::ui::ScrollComponent> scroll_;
};

}  // namespace game
