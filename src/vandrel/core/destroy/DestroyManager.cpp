/*
 * Keeps two maps in step: groupKeyOf_ leads from an object to its group key, groups_ from a key to
 * the objects of that group. addObject and removeObject change both, and the group calls remove
 * through removeObject, so an object is in both maps or in neither.
 */
#include "vandrel/core/destroy/DestroyManager.hpp"

#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel {

void DestroyManager::addObject(const std::shared_ptr<IDestroyable>& object, const GroupPath& groupPath) {
  // All checks come before the first change, so a refused object leaves both maps as they were.
  if (!object) throw platform::ContractError(messages::kObjectNil);
  if (groupPath && groupPath->empty()) throw platform::ContractError(messages::kObjectGroupPathEmpty);
  if (groupKeyOf_.getValue(object)) throw platform::ContractError(messages::kObjectAlreadyAdded);
  const std::string key = GroupKeys::keyOf(groupPath);
  auto group = groups_.getValue(key, nullptr);
  if (!group) {
    group = std::make_shared<Registry>();
    groups_.setValue(key, group);
  }
  group->setValue(object, true);
  groupKeyOf_.setValue(object, key);
}

void DestroyManager::removeObject(const std::shared_ptr<IDestroyable>& object) {
  if (!object) throw platform::ContractError(messages::kObjectNil);
  const auto key = groupKeyOf_.getValue(object);
  if (!key) throw platform::ContractError(messages::kObjectNotHeld);
  if (const auto group = groups_.getValue(*key, nullptr)) {
    group->removeValue(object);
    if (group->isEmpty()) groups_.removeValue(*key);
  }
  groupKeyOf_.removeValue(object);
}

void DestroyManager::destroyObjectGroup(const GroupPath& groupPath, bool recursive) {
  if (!groupPath) throw platform::ContractError(messages::kObjectGroupPathNil);
  if (groupPath->empty()) throw platform::ContractError(messages::kObjectGroupPathEmpty);
  const std::string pathKey = GroupKeys::keyOf(groupPath);
  // A recursive call with no matching group does nothing instead of raising.
  if (!recursive && !groups_.getValue(pathKey))
    throw platform::ContractError(messages::objectGroupMissing(*groupPath));
  destroySelected(pathKey, recursive, false);
}

void DestroyManager::destroyAllObjects() { destroySelected(std::string(), true, true); }

void DestroyManager::destroySelected(const std::string& pathKey, bool recursive, bool all) {
  // Groups and objects are copied before use, because destroy may change the maps being walked.
  // The shared pointers also keep a group alive after its last object leaves. An object added
  // during the pass is destroyed only if its group was selected and its snapshot is not yet taken.
  std::vector<std::shared_ptr<Registry>> selected;
  for (const auto& [key, group] : groups_.getValues()) {
    if (all || GroupKeys::selects(pathKey, key, recursive)) selected.push_back(group);
  }
  for (const auto& group : selected) {
    std::vector<std::shared_ptr<IDestroyable>> snapshot;
    for (const auto& [object, held] : group->getValues()) snapshot.push_back(object);
    for (const auto& object : snapshot) {
      if (!groupKeyOf_.getValue(object)) continue;  // an earlier destroy removed it
      object->destroy();
      // A destroy that removed its own object leaves nothing to remove.
      if (groupKeyOf_.getValue(object)) removeObject(object);
    }
  }
}

}  // namespace vandrel
