/*
 * Lays display objects along one axis of a content group that a ScrollComponent moves, and parks
 * those outside the visible area in a hidden group. Touches reach the items through the
 * component's callback, while a frame listener culls again whenever the content has moved. Items,
 * placements and stop points are matched by index. Stop points are worked out from the items'
 * current positions, so updateScrollStopPoints has to run after addItem or update before a
 * selection can follow the new layout.
 */
#include "vandrel/ui/ScrollList.hpp"

#include <utility>

#include "vandrel/ui/IScrollListItem.hpp"

namespace vandrel::ui {

std::shared_ptr<ScrollList> ScrollList::create(const ScrollListDef& def) {
  // Validation comes first because the constructor dereferences the type and the content bounds.
  def.validate();
  auto list = std::make_shared<ScrollList>(Token{}, def);
  ScrollComponentDef componentDef;
  componentDef.content = list->content_;
  componentDef.contentBounds = def.contentBounds;
  componentDef.interactiveRect = def.interactiveRect;
  componentDef.mask = def.mask;
  componentDef.maskPosition = def.maskPosition;
  componentDef.useIOSScrollbars = def.useIOSScrollbars;
  // Each flag is the negation of the other axis, so a type that is neither "vertical" nor
  // "horizontal" sets both.
  componentDef.horizontal = !list->isVertical();
  componentDef.vertical = !list->isHorizontal();
  list->component_ = ScrollComponent::create(componentDef);
  list->insert(list->component_);
  // Wiring needs the component and calls shared_from_this, which works only once a shared_ptr owns
  // the list, so the constructor can't do it.
  list->wire();
  return list;
}

ScrollList::ScrollList(Token, const ScrollListDef& def)
    : type_(*def.type),
      view_(*def.contentBounds),
      visibleArea_(def.visibleArea),
      itemArea_(def.itemAreaRect),
      buffer_(platform::Group::create()),
      content_(platform::Group::create()) {
  buffer_->setVisible(false);
  insert(buffer_);
  const double across = isHorizontal() ? view_.height : view_.width;
  spacer_ = isHorizontal() ? platform::Rect::create(0, 0, 1, across) : platform::Rect::create(0, 0, across, 1);
  spacer_->setVisible(false);
  content_->insert(spacer_);
  // There is no component yet, so this only sizes the spacer.
  setSpacerLength(1);
}

ScrollList::~ScrollList() { destroy(); }

void ScrollList::wire() {
  // The list owns the component and the frame listener, so a strong pointer in their callbacks
  // could keep the list alive for good.
  std::weak_ptr<ScrollList> weak = std::static_pointer_cast<ScrollList>(shared_from_this());
  component_->registerStopPointSelectedCallback([weak](double point) {
    if (auto self = weak.lock()) self->selectedStopPoint_ = point;
  });
  component_->registerTouchEventCallback([weak](const TouchEvent& e) {
    if (auto self = weak.lock()) self->handTouch(e);
  });
  lastCoordinate_ = isHorizontal() ? content_->x() : content_->y();
  frameListener_ = input::addFrameListener([weak] {
    if (auto self = weak.lock()) self->frame();
  });
}

double ScrollList::along(const platform::DisplayObject& o) const { return isHorizontal() ? o.x() : o.y(); }

// Stretches the hidden spacer to the length of the list. With fixed slots the component is also
// given that length as its scrollable size; without them it is not told.
void ScrollList::setSpacerLength(double length) {
  if (isHorizontal()) {
    spacer_->setWidth(length);
  } else {
    spacer_->setHeight(length);
  }
  spacer_->setReferencePoint(platform::ReferencePoint::TopLeft);
  spacer_->setX(0);
  spacer_->setY(0);
  if (itemArea_ && component_) {
    if (isHorizontal()) {
      component_->positionController()->setScrollableWidth(length);
    } else if (isVertical()) {
      component_->positionController()->setScrollableHeight(length);
    }
  }
}

// Appends after the last item without culling; a null item is ignored. The slot rectangle is
// relative to the item's corner, so the item is shifted by its negative. With a vertical slot of y
// -10 and height 60, the first item lands at y 10 and the second at 70, and the length becomes 70
// - 10 + 60 = 120.
void ScrollList::addItem(const std::shared_ptr<platform::DisplayObject>& item) {
  if (!item) return;
  if (auto* listItem = dynamic_cast<IScrollListItem*>(item.get())) listItem->setScrollListBehaviour(true);
  item->setReferencePoint(platform::ReferencePoint::TopLeft);
  item->setX(itemArea_ ? -itemArea_->x : 0);
  item->setY(itemArea_ ? -itemArea_->y : 0);
  if (!items_.empty()) {
    const auto& previous = *items_.back();
    if (isVertical()) item->setY(previous.y() + (itemArea_ ? itemArea_->height : previous.height()));
    if (isHorizontal()) item->setX(previous.x() + (itemArea_ ? itemArea_->width : previous.width()));
  }
  if (isVertical()) {
    setSpacerLength(itemArea_ ? item->y() + itemArea_->y + itemArea_->height : item->y() + item->height());
  } else if (isHorizontal()) {
    setSpacerLength(itemArea_ ? item->x() + itemArea_->x + itemArea_->width : item->x() + item->width());
  }
  items_.push_back(item);
  // Unset matches neither group, so the first cull inserts the item on whichever side it falls.
  placements_.push_back(Placement::Unset);
  content_->insert(item);
}

// Buffered items get the same coordinates as those in the content, since the buffer is kept
// aligned with it. Culling comes last because it reads the new positions.
void ScrollList::update() {
  double offset = 0;
  for (const auto& item : items_) {
    item->setReferencePoint(platform::ReferencePoint::TopLeft);
    if (isVertical()) {
      item->setX(itemArea_ ? -itemArea_->x : 0);
      item->setY(offset - (itemArea_ ? itemArea_->y : 0));
      offset += itemArea_ ? itemArea_->height : item->height();
    } else if (isHorizontal()) {
      item->setY(itemArea_ ? -itemArea_->y : 0);
      item->setX(offset - (itemArea_ ? itemArea_->x : 0));
      offset += itemArea_ ? itemArea_->width : item->width();
    } else {
      item->setX(itemArea_ ? -itemArea_->x : 0);
      item->setY(itemArea_ ? -itemArea_->y : 0);
    }
  }
  if (isVertical() || isHorizontal()) setSpacerLength(offset);
  cull();
}

// A point is the content coordinate that centres an item. For a vertical view at y 0 of height 400
// and an item at y 100 of height 100, it is -100 + 0 - (100 - 400) / 2 = 50: the item then spans
// 150 to 250, around the view's middle at 200.
void ScrollList::updateScrollStopPoints() {
  std::vector<double> points;
  points.reserve(items_.size());
  for (const auto& item : items_) {
    if (isHorizontal()) {
      points.push_back(-item->x() + view_.x - (item->width() - view_.width) / 2);
    } else {
      points.push_back(-item->y() + view_.y - (item->height() - view_.height) / 2);
    }
  }
  // The first item counts as selected until the component reports another point; a selection
  // already made is left as it is.
  if (!selectedStopPoint_ && !points.empty()) selectedStopPoint_ = points.front();
  stopPoints_ = points;
  component_->setScrollStopPoints(std::move(points));
}

void ScrollList::setSelectedItem(const std::shared_ptr<platform::DisplayObject>& item, bool animated) {
  if (!stopPoints_) return;
  // Items added since the stop points were last computed have no point yet, hence the second
  // bound.
  for (std::size_t i = 0; i < items_.size() && i < stopPoints_->size(); ++i) {
    if (items_[i] == item) {
      component_->scrollToStopPoint((*stopPoints_)[i], animated);
      return;
    }
  }
}

std::shared_ptr<platform::DisplayObject> ScrollList::getSelectedItem() const {
  if (!stopPoints_ || !selectedStopPoint_) return nullptr;
  for (std::size_t i = 0; i < items_.size() && i < stopPoints_->size(); ++i) {
    // The comparison is exact, so the selected value has to be one of the stored points. If two
    // items share a point, the first is returned.
    if ((*stopPoints_)[i] == *selectedStopPoint_) return items_[i];
  }
  return nullptr;
}

void ScrollList::cancelScrolling() {
  if (component_) component_->cancelScrolling();
}

void ScrollList::destroy() {
  frameListener_.cancel();
  // The component is null if creation failed before it was made, and the destructor still comes
  // through here.
  if (component_) component_->destroy();
}

void ScrollList::handTouch(const TouchEvent& event) {
  auto self = shared_from_this();  // an item's handler may drop the list
  // Brings the buffer up to date first, so that hidden items are tested at their current bounds.
  followContent();
  // Iterates over a copy because a handler may change the item list.
  for (const auto& item : std::vector<std::shared_ptr<platform::DisplayObject>>(items_)) {
    if (auto* listItem = dynamic_cast<IScrollListItem*>(item.get())) listItem->touch(event);
  }
}

void ScrollList::frame() {
  const double coordinate = along(*content_);
  // A list at rest costs one comparison per frame; the items are visited only after a move.
  if (coordinate == lastCoordinate_) return;
  lastCoordinate_ = coordinate;
  cull();
}

void ScrollList::followContent() {
  // The buffer sits directly in the list while the content moves within the component, so the
  // component's position is added.
  buffer_->setX(component_->x() + content_->x());
  buffer_->setY(component_->y() + content_->y());
  buffer_->setXReference(content_->xReference());
  buffer_->setYReference(content_->yReference());
}

void ScrollList::cull() {
  if (!visibleArea_ || !(isVertical() || isHorizontal())) return;
  followContent();
  const double areaStart = isHorizontal() ? visibleArea_->x : visibleArea_->y;
  const double areaEnd = areaStart + (isHorizontal() ? visibleArea_->width : visibleArea_->height);
  // The content's top-left corner in the list's coordinates.
  const double origin = (isHorizontal() ? component_->x() + content_->x() - content_->xReference()
                                        : component_->y() + content_->y() - content_->yReference());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const auto& item = items_[i];
    const double size = isHorizontal() ? item->width() : item->height();
    const double start = along(*item) + origin;
    const double end = start + size;
    // An item that only touches the edge of the area stays visible. With an origin of -300 and an
    // area from 0 to 400, an item at 100 of height 50 spans -200 to -150 and is hidden.
    const bool outside = end < areaStart || start > areaEnd;
    // Reinserting only on a change of side spares the display tree needless work during a scroll.
    if (outside && placements_[i] != Placement::Buffer) {
      buffer_->insert(item);
      placements_[i] = Placement::Buffer;
    } else if (!outside && placements_[i] != Placement::Content) {
      content_->insert(item);
      placements_[i] = Placement::Content;
    }
  }
}

}  // namespace vandrel::ui
