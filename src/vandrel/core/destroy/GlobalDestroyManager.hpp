#pragma once
// The one global destroy manager. It does not offer destroyAllObjects, which only prints a warning.
#include "vandrel/core/destroy/DestroyManager.hpp"

namespace vandrel {

class GlobalDestroyManager final : public DestroyManager {
 public:
  // Created on the first call (see FrameworkContext for tests).
  static GlobalDestroyManager& getInstance();

  void destroyAllObjects() override;
};

}  // namespace vandrel
