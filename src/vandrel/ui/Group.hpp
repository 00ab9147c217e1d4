#pragma once
// A display group that keeps its objects stacked by z order: lower numbers below higher ones, whatever the
// order of insertion; among equal numbers the newest lies below the older ones. Each insertion re-inserts every
// held object, so it costs time in proportion to their number.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel::ui {

class Group final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<Group> create();
  explicit Group(Token);

  // Gives the object its z order and puts it in its place; a held object moves to its new place.
  void insertZObject(const std::shared_ptr<platform::DisplayObject>& object, double zOrder);
  // Forgets the object and removes it from the display.
  void removeZObject(const std::shared_ptr<platform::DisplayObject>& object);
  // Forgets the object but leaves it in the display, for a later insertZObject at a new place.
  void removeZObjectForReinsert(const std::shared_ptr<platform::DisplayObject>& object);
  [[nodiscard]] std::optional<double> getZObjectZOrder(
      const std::shared_ptr<platform::DisplayObject>& object) const;

  // The objects from the bottom up.
  [[nodiscard]] const std::vector<std::shared_ptr<platform::DisplayObject>>& zObjects() const { return ordered_; }
  [[nodiscard]] const std::shared_ptr<platform::Group>& inner() const { return inner_; }

 private:
  void forget(const std::shared_ptr<platform::DisplayObject>& object);

  std::shared_ptr<platform::Group> inner_;
  Dictionary<const platform::DisplayObject*, double> zOrders_;
  std::vector<std::shared_ptr<platform::DisplayObject>> ordered_;
};

}  // namespace vandrel::ui
