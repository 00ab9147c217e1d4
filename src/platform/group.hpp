#pragma once
// A group of display objects: children in drawing order, look-up by name and a rectangular mask.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display_object.hpp"

namespace platform {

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

}  // namespace platform
