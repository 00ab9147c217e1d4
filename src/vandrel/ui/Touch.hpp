#pragma once
// One sample of a touch's history: where the finger was and when (platform milliseconds).
#include "vandrel/geom/Point2D.hpp"

namespace vandrel::ui {

class Touch final {
 public:
  Touch(Point2D location, double timeStamp) : location_(location), timeStamp_(timeStamp) {}

  [[nodiscard]] const Point2D& getLocation() const { return location_; }
  [[nodiscard]] double getTimeStamp() const { return timeStamp_; }

 private:
  Point2D location_;
  double timeStamp_;
};

}  // namespace vandrel::ui
