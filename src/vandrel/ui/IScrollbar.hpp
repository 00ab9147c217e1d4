#pragma once
// A scrollbar of a scrollable view.
namespace vandrel::ui {

class IScrollbar {
 public:
  virtual ~IScrollbar() = default;

  // The content's length, the view's length and the content's position along the bar's axis.
  virtual void update(double contentSize, double viewSize, double position) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

}  // namespace vandrel::ui
