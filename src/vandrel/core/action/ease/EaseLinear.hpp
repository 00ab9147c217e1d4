#pragma once
// b + c × t / d, the platform's linear easing.
#include <memory>

#include "vandrel/core/action/ease/Ease.hpp"

namespace vandrel {

class EaseLinear final : public Ease {
 public:
  static std::shared_ptr<EaseLinear> create() { return std::make_shared<EaseLinear>(); }
  [[nodiscard]] double ease(double t, double d, double b, double c) const override;
};

}  // namespace vandrel
