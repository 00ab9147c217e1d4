#pragma once
// The base of the scene graph: a display object's transform, bounds, name and touch and tap listeners.
//
// Objects are owned by std::shared_ptr; a group holds its children and each child knows its parent by a plain
// pointer (cleared when the parent goes away). An object maps its local coordinates into its parent's as
//   parent point = (x, y) + R(rotation) · S(xScale, yScale) · (local − reference)
// with rotation in degrees, clockwise (y grows downwards). Shapes, images and text have their origin at their
// centre; a group's origin is (0, 0) of its own coordinates.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/draw_batcher.hpp"
#include "platform/events.hpp"
#include "platform/handle.hpp"
#include "platform/types.hpp"

namespace platform {

enum class ReferencePoint {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

// The properties transitions animate. The mask's are a group's (other objects read 0, scales 1, and ignore
// writes).
enum class Property {
  X,
  Y,
  XScale,
  YScale,
  Rotation,
  Alpha,
  Width,
  Height,
  MaskX,
  MaskY,
  MaskRotation,
  MaskXScale,
  MaskYScale
};

class Files;
class Group;
class DrawBatcher;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  [[nodiscard]] double x() const { return x_; }
  void setX(double v) { x_ = v; }
  [[nodiscard]] double y() const { return y_; }
  void setY(double v) { y_ = v; }
  [[nodiscard]] double xScale() const { return xScale_; }
  void setXScale(double v) { xScale_ = v; }
  [[nodiscard]] double yScale() const { return yScale_; }
  void setYScale(double v) { yScale_ = v; }
  // Degrees, clockwise on screen.
  [[nodiscard]] double rotation() const { return rotation_; }
  void setRotation(double v) { rotation_ = v; }
  // Clamped to [0, 1].
  [[nodiscard]] double alpha() const { return alpha_; }
  void setAlpha(double v);
  [[nodiscard]] bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  // An invisible but hit-testable object still receives touches (when its ancestors are visible).
  [[nodiscard]] bool isHitTestable() const { return hitTestable_; }
  void setHitTestable(bool v) { hitTestable_ = v; }

  // Local, unscaled size. A group reports the size of its bounds (0 when empty); setting it does nothing on
  // objects whose size is not their own (groups, text).
  [[nodiscard]] virtual double width() const;
  [[nodiscard]] virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  [[nodiscard]] double get(Property p) const;
  void set(Property p, double value);

  // Puts the reference at the named point of the current local bounds (the origin when there are none) and
  // moves x/y so that the object stays where it is on screen. The offset is kept as a number: a later change
  // of size does not move it.
  void setReferencePoint(ReferencePoint rp);
  // Raw reference offsets in local coordinates; setting them moves the object on screen.
  [[nodiscard]] double xReference() const { return xReference_; }
  void setXReference(double v) { xReference_ = v; }
  [[nodiscard]] double yReference() const { return yReference_; }
  void setYReference(double v) { yReference_ = v; }

  [[nodiscard]] Group* parent() const { return parent_; }
  // This object as a group, or nullptr (no virtual call: traversals use it per object).
  [[nodiscard]] const Group* asGroup() const;
  [[nodiscard]] Group* asGroup();
  // Detaches from the parent; a detached object is left alone. Listeners stay registered.
  void removeSelf();

  // In the object's own coordinates, before its transform; nullopt for an empty group. The default is a box
  // of width() × height() centred on the origin (an override keeps width()/height() in step).
  [[nodiscard]] virtual std::optional<Bounds> localBounds() const;
  // The axis-aligned box around the transformed local bounds, in content (stage) coordinates.
  [[nodiscard]] std::optional<Bounds> contentBounds() const;
  [[nodiscard]] Point localToContent(Point local) const;
  // With a scale of 0 somewhere on the way there is no inverse; the answer is then (0, 0).
  [[nodiscard]] Point contentToLocal(Point content) const;
  // Local -> parent coordinates.
  [[nodiscard]] Affine localTransform() const;
  // Local -> content coordinates (through every ancestor; a detached root counts as the content space).
  [[nodiscard]] Affine contentTransform() const;

  // A name the object is known by (a button's id, a test's handle); empty by default. Group::findByName finds it.
  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Touch and tap listeners of this object, called newest first until one returns true. Dropping the handle
  // removes the listener; an empty listener is a contract error.
  [[nodiscard]] Handle addTouchListener(TouchListener listener);
  [[nodiscard]] Handle addTapListener(TapListener listener);
  // Delivers the event to this object's listeners over a snapshot (listeners removed during the walk are
  // skipped, ones added are not called), with event.target set to this object, which is kept alive for the
  // call. Returns whether the event was consumed.
  bool dispatchTouch(TouchEvent& event);
  bool dispatchTap(TapEvent& event);
  [[nodiscard]] bool hasTouchListener() const;
  [[nodiscard]] bool hasTapListener() const;

  // The shape test in local coordinates. The default tests localBounds(); groups answer false.
  [[nodiscard]] virtual bool hitTestLocal(Point local) const;
  // Draws the object itself (not its children). `world` maps local to content coordinates; `alpha` is the
  // product of the object's and its ancestors' alpha.
  virtual void render(DrawBatcher& context, const Affine& world, float alpha) const;

 protected:
  DisplayObject();

 private:
  friend class Group;
  struct Listeners;

  double x_ = 0, y_ = 0;
  double xScale_ = 1, yScale_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  double xReference_ = 0, yReference_ = 0;
  bool visible_ = true;
  bool hitTestable_ = false;
  Group* group_ = nullptr;  // this object as a group: set by Group
  Group* parent_ = nullptr;
  std::string name_;
  std::unique_ptr<Listeners> listeners_;  // made on the first registration
};

inline const Group* DisplayObject::asGroup() const { return group_; }
inline Group* DisplayObject::asGroup() { return group_; }

}  // namespace platform
