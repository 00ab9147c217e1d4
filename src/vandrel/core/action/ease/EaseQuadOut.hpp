#pragma once
// Quadratic ease-out: b − c × p × (p − 2) with p = t / d.
#include <memory>

#include "vandrel/core/action/ease/Ease.hpp"

namespace vandrel {

class EaseQuadOut final : public Ease {
 public:
  static std::shared_ptr<EaseQuadOut> create() { return std::make_shared<EaseQuadOut>(); }
  [[nodiscard]] double ease(double t, double d, double b, double c) const override;
};

}  // namespace vandrel
