#pragma once
// Keeps destroyable objects under dotted group paths (see GroupPath), so that a component can destroy what
// it made, a whole group with its subgroups, in one call. Objects are held by identity, at most once; a group
// exists while it holds objects.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "vandrel/core/GroupPath.hpp"
#include "vandrel/core/destroy/IDestroyable.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class DestroyManager {
 public:
  static constexpr std::string_view OBJECTS_GROUPS_SEPARATOR = ".";
  static constexpr std::string_view GROUP_PATH_KEY_PREFIX = "key";

  DestroyManager() = default;
  virtual ~DestroyManager() = default;
  DestroyManager(const DestroyManager&) = delete;
  DestroyManager& operator=(const DestroyManager&) = delete;

  void addObject(const std::shared_ptr<IDestroyable>& object, const GroupPath& groupPath = std::nullopt);
  // Unregisters without destroying.
  void removeObject(const std::shared_ptr<IDestroyable>& object);
  // destroy, then removal, for every object of the selected groups still held at its turn. Without recursion
  // the group must exist. An object's destroy may remove itself or others from the manager.
  void destroyObjectGroup(const GroupPath& groupPath, bool recursive = true);
  virtual void destroyAllObjects();
  [[nodiscard]] std::size_t getObjectsCount() const { return groupKeyOf_.getValuesCount(); }

 private:
  using Registry = Dictionary<std::shared_ptr<IDestroyable>, bool>;

  void destroySelected(const std::string& pathKey, bool recursive, bool all);

  Dictionary<std::shared_ptr<IDestroyable>, std::string> groupKeyOf_;
  Dictionary<std::string, std::shared_ptr<Registry>> groups_;
};

}  // namespace vandrel
