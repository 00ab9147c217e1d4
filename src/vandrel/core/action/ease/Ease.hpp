#pragma once
// An easing curve as an object: ease(t, d, b, c) with t the milliseconds since the start (0 to d), d the
// duration, b the start value and c the change. The kinds keep no state, so one instance serves any number of
// transitions. A duration of 0 or less gives the end value b + c, as the platform's curves do.
namespace vandrel {

class Ease {
 public:
  virtual ~Ease() = default;
  [[nodiscard]] virtual double ease(double t, double d, double b, double c) const = 0;

 protected:
  Ease() = default;
};

}  // namespace vandrel
