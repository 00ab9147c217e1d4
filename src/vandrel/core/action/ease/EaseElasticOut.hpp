#pragma once
// Elastic ease-out with period 0.3 and amplitude 1: b + c × (1 − 2^(−10 p) × sin((p + 0.075) × 2π / 0.3)),
// exactly b at p = 0 and b + c at p = 1; it overshoots b + c shortly after the start, then settles.
#include <memory>

#include "vandrel/core/action/ease/Ease.hpp"

namespace vandrel {

class EaseElasticOut final : public Ease {
 public:
  static std::shared_ptr<EaseElasticOut> create() { return std::make_shared<EaseElasticOut>(); }
  [[nodiscard]] double ease(double t, double d, double b, double c) const override;
};

}  // namespace vandrel
