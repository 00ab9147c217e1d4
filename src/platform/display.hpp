#pragma once
// The display-object scene graph: groups, shapes, images and text, their transforms and bounds, object
// listeners and the hit test.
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
#include <vector>

#include "platform/draw_batcher.hpp"
#include "platform/events.hpp"
#include "platform/handle.hpp"
#include "platform/render_backend.hpp"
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
  bool isGroup_ = false;
  Group* parent_ = nullptr;
  std::string name_;
  std::unique_ptr<Listeners> listeners_;  // made on the first registration
};

// Not final: stages and framework components are groups.
class Group : public DisplayObject {
 public:
  static std::shared_ptr<Group> create();
  Group();
  ~Group() override;

  // Puts `object` on top. An object that has a parent (this group included) is moved. Inserting a group into
  // itself or into one of its descendants is a contract error, as is a null object.
  void insert(std::shared_ptr<DisplayObject> object);
  // Puts `object` at `index` (0-based, clamped to [0, numChildren()] after it has left its old parent).
  void insert(int index, std::shared_ptr<DisplayObject> object);
  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  // nullptr when i is out of range.
  [[nodiscard]] std::shared_ptr<DisplayObject> child(int i) const;
  // Detaches child i; out of range does nothing.
  void remove(int i);
  // Detaches `object` when it is a child of this group.
  void remove(const DisplayObject& object);
  // Back to front, in drawing order.
  [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  // The index of `object` among the children, or -1.
  [[nodiscard]] int indexOf(const DisplayObject& object) const;
  // The first descendant (depth first, in drawing order) named `name`; nullptr when none is, or `name` is empty.
  [[nodiscard]] std::shared_ptr<DisplayObject> findByName(std::string_view name) const;

  // A rectangular clip of the given size centred on (maskX, maskY) in this group's local coordinates, turned
  // by maskRotation degrees (clockwise) and scaled by maskXScale × maskYScale about its centre. It clips the
  // drawing of the whole subtree (to the axis-aligned box of maskRect() in content space) and rejects hits
  // outside the turned rectangle itself. Bounds are not clipped.
  void setMask(std::optional<Size> size) { mask_ = size; }
  [[nodiscard]] const std::optional<Size>& mask() const { return mask_; }
  [[nodiscard]] double maskX() const { return maskX_; }
  void setMaskX(double v) { maskX_ = v; }
  [[nodiscard]] double maskY() const { return maskY_; }
  void setMaskY(double v) { maskY_ = v; }
  [[nodiscard]] double maskRotation() const { return maskRotation_; }
  void setMaskRotation(double degrees) { maskRotation_ = degrees; }
  [[nodiscard]] double maskXScale() const { return maskXScale_; }
  void setMaskXScale(double v) { maskXScale_ = v; }
  [[nodiscard]] double maskYScale() const { return maskYScale_; }
  void setMaskYScale(double v) { maskYScale_ = v; }
  // The axis-aligned box around the (turned, scaled) mask in local coordinates; nullopt without a mask.
  [[nodiscard]] std::optional<Bounds> maskRect() const;
  // Whether a local point lies inside the mask itself; true without a mask.
  [[nodiscard]] bool maskContains(Point local) const;

  // The union of all children's bounds in this group's coordinates, invisible children included.
  [[nodiscard]] std::optional<Bounds> localBounds() const override;
  [[nodiscard]] double width() const override;
  [[nodiscard]] double height() const override;
  void setWidth(double) override {}
  void setHeight(double) override {}
  [[nodiscard]] bool hitTestLocal(Point) const override { return false; }
  void render(DrawBatcher&, const Affine&, float) const override {}

 private:
  void detach(int i);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::optional<Size> mask_;
  double maskX_ = 0, maskY_ = 0;
  double maskRotation_ = 0;
  double maskXScale_ = 1, maskYScale_ = 1;
};

// The root of the scene. Its overlay is a separate group drawn after the stage and hit-tested first; while the
// overlay has children, touches do not reach the stage.
class Stage final : public Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The stage is always owned by a shared_ptr, since it is itself a hit candidate.
  static std::shared_ptr<Stage> create();
  explicit Stage(Token);

  Group& overlay() { return *overlay_; }
  [[nodiscard]] const Group& overlay() const { return *overlay_; }
  [[nodiscard]] bool overlayActive() const { return overlay_->numChildren() > 0; }

 private:
  std::shared_ptr<Group> overlay_;
};

inline const Group* DisplayObject::asGroup() const { return isGroup_ ? static_cast<const Group*>(this) : nullptr; }
inline Group* DisplayObject::asGroup() { return isGroup_ ? static_cast<Group*>(this) : nullptr; }

// Common to the filled shapes: a fill colour, and a stroke drawn as a band of strokeWidth inside the edge.
class Shape : public DisplayObject {
 public:
  [[nodiscard]] const Color& fillColor() const { return fill_; }
  void setFillColor(Color c) { fill_ = c; }
  [[nodiscard]] const Color& strokeColor() const { return stroke_; }
  void setStrokeColor(Color c) { stroke_ = c; }
  [[nodiscard]] double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double w) { strokeWidth_ = w < 0 ? 0 : w; }

 protected:
  Shape() = default;

 private:
  Color fill_;
  Color stroke_;
  double strokeWidth_ = 0;
};

// An image file (path relative to the resource root) shown at w × h content units, centred on its origin.
class Image final : public DisplayObject {
 public:
  // Makes the object whatever the file: a missing one draws nothing.
  static std::shared_ptr<Image> create(std::string path, double w, double h);
  // As create, but nullptr when neither the file nor its "@2" twin is below the resource root of `files` (or
  // of the current platform), or the path is not a plain relative one: the caller's signal to fall back.
  static std::shared_ptr<Image> load(const Files& files, std::string path, double w, double h);
  static std::shared_ptr<Image> load(std::string path, double w, double h);
  Image(std::string path, double w, double h);

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] const Color& fillColor() const { return tint_; }
  void setFillColor(Color c) { tint_ = c; }  // tint: multiplies the texels

  [[nodiscard]] double width() const override { return width_; }
  [[nodiscard]] double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  std::string path_;
  double width_, height_;
  Color tint_;
  mutable CachedTexture texture_;
};

// A rectangle; create() takes its top-left corner and places the origin at its centre. A fill of alpha 0 on a
// hit-testable rectangle makes an invisible touch area.
class Rect final : public Shape {
 public:
  static std::shared_ptr<Rect> create(double left, double top, double w, double h);
  Rect(double left, double top, double w, double h);

  [[nodiscard]] double width() const override { return width_; }
  [[nodiscard]] double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  double width_, height_;
};

class RoundedRect final : public Shape {
 public:
  static std::shared_ptr<RoundedRect> create(double left, double top, double w, double h, double radius);
  RoundedRect(double left, double top, double w, double h, double radius);

  [[nodiscard]] double cornerRadius() const { return radius_; }
  void setCornerRadius(double r) { radius_ = r < 0 ? 0 : r; }
  [[nodiscard]] double width() const override { return width_; }
  [[nodiscard]] double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  double width_, height_, radius_;
};

// A circle centred on (cx, cy); its origin is the centre. Hits are tested against the disc.
class Circle final : public Shape {
 public:
  static std::shared_ptr<Circle> create(double cx, double cy, double radius);
  Circle(double cx, double cy, double radius);

  [[nodiscard]] double radius() const { return radius_; }
  void setRadius(double r) { radius_ = r < 0 ? 0 : r; }
  [[nodiscard]] double width() const override { return 2 * radius_; }
  [[nodiscard]] double height() const override { return 2 * radius_; }
  // Setting either size sets the diameter.
  void setWidth(double w) override { setRadius(w / 2); }
  void setHeight(double h) override { setRadius(h / 2); }
  [[nodiscard]] bool hitTestLocal(Point local) const override;
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  double radius_;
};

// One line of text; create() takes its top-left corner and places the origin at its centre. Its size is
// measured by the running platform's text measurer (fixed metrics when none runs), again on every setText (the
// reference offset is kept, x/y too).
class Text final : public DisplayObject {
 public:
  static std::shared_ptr<Text> create(std::string text, double left, double top, std::string font, double size);
  Text(std::string text, double left, double top, std::string font, double size);

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  [[nodiscard]] const Color& textColor() const { return color_; }
  void setTextColor(Color c) { color_ = c; }
  [[nodiscard]] const std::string& font() const { return style_.font; }
  [[nodiscard]] double size() const { return style_.size; }
  [[nodiscard]] const TextStyle& style() const { return style_; }

  [[nodiscard]] double width() const override { return measured_.width; }
  [[nodiscard]] double height() const override { return measured_.height; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  std::string text_;
  TextStyle style_;
  Color color_;
  Size measured_;
  mutable CachedTexture texture_;
};

// Hit candidates under a content point, front to back in drawing order, each descendant before its ancestors.
// A candidate is visible (or invisible but hit-testable) and all its ancestors are visible; a group's mask
// rejects points outside it for its whole subtree; a group (the root included) is a candidate only when one of
// its descendants is hit. Alpha plays no part. An object collapsed to a line or a point (a scale of 0) is missed.
std::vector<std::shared_ptr<DisplayObject>> hitTest(const Group& root, Point content);
// The candidates a touch goes to: the overlay's while it is active, otherwise the stage's.
std::vector<std::shared_ptr<DisplayObject>> hitTestStage(const Stage& stage, Point content);

}  // namespace platform
