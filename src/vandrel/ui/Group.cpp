/*
 * Keeps two records of the held objects: zOrders_ gives the number by address, ordered_ the
 * stacking and the ownership. They change together, so no address outlives its object in zOrders_.
 */
#include "vandrel/ui/Group.hpp"

#include <algorithm>

namespace vandrel::ui {

std::shared_ptr<Group> Group::create() { return std::make_shared<Group>(Token{}); }

Group::Group(Token) : inner_(platform::Group::create()) { insert(inner_); }

void Group::insertZObject(const std::shared_ptr<platform::DisplayObject>& object, double zOrder) {
  if (!object) return;
  zOrders_.setValue(object.get(), zOrder);
  std::erase(ordered_, object);
  // Stops at the first number not below the new one: adding a 2 to 1, 2, 3 puts it at index 1,
  // under the older 2.
  auto place = std::find_if(ordered_.begin(), ordered_.end(),
                            [&](const auto& held) { return zOrders_.getValue(held.get(), 0.0) >= zOrder; });
  ordered_.insert(place, object);
  // Inserting from the bottom up leaves the last one on top.
  for (const auto& held : std::vector<std::shared_ptr<platform::DisplayObject>>(ordered_)) inner_->insert(held);
}

void Group::forget(const std::shared_ptr<platform::DisplayObject>& object) {
  if (!object) return;
  zOrders_.removeValue(object.get());
  std::erase(ordered_, object);
}

void Group::removeZObject(const std::shared_ptr<platform::DisplayObject>& object) {
  // An object that is not held here stays in whatever group it has.
  if (!object || !zOrders_.getValue(object.get())) return;
  forget(object);
  object->removeSelf();
}

void Group::removeZObjectForReinsert(const std::shared_ptr<platform::DisplayObject>& object) { forget(object); }

std::optional<double> Group::getZObjectZOrder(const std::shared_ptr<platform::DisplayObject>& object) const {
  if (!object) return std::nullopt;
  return zOrders_.getValue(object.get());
}

}  // namespace vandrel::ui
