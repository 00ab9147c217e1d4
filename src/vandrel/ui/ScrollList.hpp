#pragma once
// A vertical or horizontal list of display objects on a ScrollComponent. Items follow each other along the
// axis (or take slots of a fixed size); each gets a stop point that centres it in the view, so a release ends
// with an item centred. Every touch of the list's input is handed to the items, whose buttons are in list mode:
// a still tap presses one, a drag scrolls the list. With a visible area, items wholly outside it move into an
// invisible buffer that follows the content, so a hidden item keeps the bounds it would be drawn at and never
// takes a touch meant for a visible one.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/ui/IList.hpp"
#include "vandrel/ui/ScrollComponent.hpp"
#include "vandrel/ui/ScrollListDef.hpp"

namespace vandrel::ui {

class ScrollList final : public platform::Group, public IList {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<ScrollList> create(const ScrollListDef& def);
  ScrollList(Token, const ScrollListDef& def);
  ~ScrollList() override;

  void addItem(const std::shared_ptr<platform::DisplayObject>& item) override;
  // Lays every item out again from the start, then culls.
  void update();
  // Computes the stop points and hands them to the component, which snaps to the nearest.
  void updateScrollStopPoints();
  void setSelectedItem(const std::shared_ptr<platform::DisplayObject>& item, bool animated) override;
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> getSelectedItem() const override;
  [[nodiscard]] const std::shared_ptr<platform::Group>& getContent() const { return content_; }
  [[nodiscard]] const Rect& getContentBounds() const { return view_; }
  void cancelScrolling();
  void destroy();

  [[nodiscard]] const std::shared_ptr<ScrollComponent>& component() const { return component_; }
  [[nodiscard]] const std::shared_ptr<platform::Group>& buffer() const { return buffer_; }
  [[nodiscard]] const std::shared_ptr<platform::Rect>& spacer() const { return spacer_; }
  [[nodiscard]] const std::optional<std::vector<double>>& stopPoints() const { return stopPoints_; }
  [[nodiscard]] const std::vector<std::shared_ptr<platform::DisplayObject>>& items() const { return items_; }

 private:
  enum class Placement { Unset, Content, Buffer };

  void wire();
  void setSpacerLength(double length);
  void frame();
  void cull();
  void followContent();
  void handTouch(const TouchEvent& event);
  [[nodiscard]] bool isVertical() const { return type_ == "vertical"; }
  [[nodiscard]] bool isHorizontal() const { return type_ == "horizontal"; }
  [[nodiscard]] double along(const platform::DisplayObject& o) const;

  std::string type_;
  Rect view_;
  std::optional<Rect> visibleArea_;
  std::optional<Rect> itemArea_;
  std::shared_ptr<platform::Group> buffer_;
  std::shared_ptr<platform::Group> content_;
  std::shared_ptr<platform::Rect> spacer_;
  std::shared_ptr<ScrollComponent> component_;
  std::vector<std::shared_ptr<platform::DisplayObject>> items_;
  std::vector<Placement> placements_;
  std::optional<std::vector<double>> stopPoints_;
  std::optional<double> selectedStopPoint_;
  double lastCoordinate_ = 0;
  platform::Handle frameListener_;
};

}  // namespace vandrel::ui
