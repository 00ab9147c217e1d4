#pragma once
// Moves a display object along a path of straight segments and quadratic Bezier curves within a total time,
// after an optional delay, and (when rotationOn holds) turns it to face along the curves. It runs on the
// platform's per-frame event directly, so it is not a listener of the events manager.
//
// Each segment gets the share of the time that its length has of the whole path, computed once, at the first
// run or complete. Lines move the object step by step; curves put it at the curve point of the moment. At
// most one segment boundary is passed per frame, and the time beyond a boundary is dropped. A path, or a
// segment, of length 0 takes no time and makes no motion.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/core/action/Action.hpp"
#include "vandrel/geom/Point2D.hpp"

namespace vandrel {

struct ActionPathParams {
  double time = 0;                   // the total time of the motion, ms
  std::optional<double> delay{};     // ms after run before the motion starts
  std::optional<bool> rotationOn{};  // true when absent
};

class ActionPath final : public Action {
  struct Key {};

 public:
  static constexpr int SegmentType_Line = 1;
  static constexpr int SegmentType_Bezier = 2;

  static std::shared_ptr<ActionPath> create(std::shared_ptr<platform::DisplayObject> object,
                                            ActionPathParams params, const GroupPath& groupPath = std::nullopt);
  ActionPath(Key, std::shared_ptr<platform::DisplayObject> object, ActionPathParams params,
             const GroupPath& groupPath);

  // A straight segment from the current end of the path (the object's position when there is none).
  void addLine(Point2D point);
  // A quadratic Bezier curve from the current end of the path.
  void addBezier3(Point2D control, Point2D end);

  // False, staying ready, when no segment was added.
  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;

  [[nodiscard]] double totalLength() const { return totalLength_; }
  // The share of the time of segment i (0-based); known after the first run or complete.
  [[nodiscard]] double segmentTime(std::size_t i) const { return segments_.at(i).time; }
  [[nodiscard]] double finalRotation() const { return finalRotation_; }
  // The heading from a to b in whole degrees.
  static double heading(Point2D a, Point2D b);
  static Point2D curvePoint(Point2D start, Point2D control, Point2D end, double u);

 private:
  struct Segment {
    int type = SegmentType_Line;
    Point2D start, control, end;
    Point2D vector;  // a line's start − end; per millisecond once the times are known
    double length = 0;
    double time = 0;
  };

  [[nodiscard]] Point2D pathEnd() const;
  [[nodiscard]] Point2D position() const;
  void place(Point2D p);
  [[nodiscard]] bool rotationOn() const { return params_.rotationOn.value_or(true); }
  void computeTimes();
  void subscribe();
  void step(double t);
  void finish();

  std::shared_ptr<platform::DisplayObject> object_;
  ActionPathParams params_;
  double beginX_, beginY_, beginRotation_;
  std::vector<Segment> segments_;
  double totalLength_ = 0;
  bool timesComputed_ = false;
  bool moving_ = false;
  bool finished_ = false;
  double mark_ = 0;
  double elapsed_ = 0;
  std::size_t current_ = 0;
  double segmentStart_ = 0, segmentEnd_ = 0;
  double remainingDelay_ = 0;
  double heading_ = 0, firstHeading_ = 0;
  bool haveCurve_ = false;
  double finalRotation_;
  platform::Handle frames_;
};

}  // namespace vandrel
