#pragma once
// A scripted player: while the dog runs, it simulates the dog's motion ahead over the queued track objects with
// the engine's rules, and jumps (holding for as long as the best plan says) when running on would cost a life.
// It sees what a player sees: the objects the track has laid, no further.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/Dog.hpp"
#include "game/DogAttributes.hpp"
#include "game/GameEngine.hpp"
#include "game/Track.hpp"
#include "game/TrackObject.hpp"

namespace game {

class ScriptedJumper {
 public:
  // `press(true)` puts a touch down on the run's touch layer, `press(false)` lifts it.
  ScriptedJumper(const DogAttributes& dog, double gravity, std::function<void(bool down)> press)
      : dog_(dog), gravity_(gravity), press_(std::move(press)) {}

  // Call once before every frame.
  void beforeFrame(GameEngine& e) {
    if (holding_) {
      // The hold is the planned frames' worth of steps: frames that take longer (a real clock) hold no longer.
      holdLeft_ -= stepOf(e.dog());
      if (holdLeft_ < holdStep_ / 2) {
        press_(false);
        holding_ = false;
      }
      return;
    }
    if (e.paused() || e.dog().state() != DogState::DOG_RUNNING) return;
    const int hold = plan(e);
    if (hold < 0) return;
    press_(true);
    holding_ = true;
    holdStep_ = stepOf(e.dog());
    holdLeft_ = hold * holdStep_;
    ++jumps;
  }

  int jumps = 0;

 private:
  static constexpr double kMargin = 6;
  // A plan is judged by how far the dog runs safely after its landing, up to this far.
  static constexpr double kRunOut = 300;
  static constexpr double kLookBeyond = 40;
  // What a flight into ground not laid yet is worth: better than a hop that leaves no room, worse than a sure
  // plan.
  static constexpr double kUnknownLanding = 150;

  struct Sim {
    double x, y, v, startY;
    int state;  // 0 run, 1 up, 2 released, 3 down
  };
  struct Box {
    double x, y, w, h;
    int type;
  };

  // The engine's step of the last frame.
  static double stepOf(const Dog& d) {
    const double step = d.movementVectorX.value_or(3.6) / 0.3;
    return step < 1 ? 12 : step;
  }

  // -1: keep running; otherwise the frames to hold the touch.
  int plan(GameEngine& e) {
    const Dog& d = e.dog();
    const double step = stepOf(d);
    boxes_.clear();
    knownEnd_ = -1e18;
    auto next = e.track().getObjectQueue().iterator();
    while (auto o = next()) {
      const auto& r = (*o)->collisionRect;
      if ((*o)->type == 3) continue;
      if (r.x > d.boundsRect.x + 900) continue;
      boxes_.push_back({r.x, r.y, r.width, r.height, (*o)->type});
      if ((*o)->type != 1) knownEnd_ = std::max(knownEnd_, r.x + r.width);
    }
    const Sim start{d.boundsRect.x, d.boundsRect.y, 0, d.boundsRect.y, 0};
    if (runsSafely(start, step, -1, 260)) return -1;
    int best = -2;
    const double bestMargin = bestPlan(start, step, best);
    // Jump when no later take-off does better: the plan one frame from now is judged the same way.
    if (bestMargin >= kRunOut) return best;
    if (bestMargin >= 80) {
      // Wait when a take-off up to 30 frames later does better.
      Sim later = start;
      for (int k = 1; k <= 30; ++k) {
        if (!advance(later, step) || later.state != 0) break;
        if (k % 3 != 0) continue;
        int laterBest = -2;
        if (bestPlan(later, step, laterBest) > bestMargin + 1) return -1;
      }
      return best;
    }
    if (runsSafely(start, step, -1, 12)) return -1;
    return best;
  }

  double bestPlan(const Sim& start, double step, int& best) {
    double bestMargin = -1e9;
    for (int hold = 1; hold <= 45; hold += 2) {
      const double margin = jumpMargin(start, step, hold);
      if (margin > bestMargin + 1e-9) {
        bestMargin = margin;
        best = hold;
      }
    }
    return bestMargin;
  }

  // Distance covered safely (capped) after take-off with the touch held for `hold` frames (-1: no jump).
  double jumpMargin(const Sim& from, double step, int hold) {
    Sim s = from;
    if (hold >= 0) {
      s.v = dog_.jumpInitialVelocityY;
      s.state = 1;
      s.startY = s.y;
    }
    bool landed = hold < 0;
    double landX = s.x;
    for (int f = 1; f <= 600; ++f) {
      if (hold >= 0 && f == hold + 1 && s.state == 1) s.state = 2;
      // Beyond the ground laid so far nothing is known: the plan is judged by what it showed up to there.
      if (s.x + kLookBeyond > knownEnd_) return landed ? s.x - landX : kUnknownLanding;
      if (!advance(s, step)) return landed ? s.x - landX : -1 + (s.x - from.x) / 1000;
      if (!landed && s.state == 0) {
        landed = true;
        landX = s.x;
      }
      if (landed && s.x - landX >= kRunOut) return kRunOut;
    }
    return landed ? s.x - landX : 0;
  }

  bool runsSafely(const Sim& from, double step, int hold, double distance) {
    Sim s = from;
    (void)hold;
    // On until the distance is covered and the dog is back on the ground.
    for (int f = 0; f < 400 && (s.x - from.x < distance || s.state != 0); ++f) {
      if (s.x + kLookBeyond > knownEnd_) return true;
      if (!advance(s, step)) return false;
    }
    return true;
  }

  // One frame of the engine's rules for the dog; false on a hit.
  bool advance(Sim& s, double step) {
    const double dy = s.v * step + 0.5 * gravity_ * step * step;
    s.y += dy;
    if (s.state != 1) {
      s.v += gravity_ * step;
    } else if (s.y - s.startY > dog_.jumpMaxHeight) {
      s.state = 2;
    } else {
      s.v += dog_.jumpAccY * step;
    }
    const double mvX = 0.3 * step;
    s.x += mvX;
    const double feetW = dog_.boundsRect.width, feetH = dog_.boundsRect.height;
    const double bodyDx = dog_.boundsRect.x - dog_.collisionRect.x;
    const double bodyDy =
        (dog_.boundsRect.y + dog_.boundsRect.height) - (dog_.collisionRect.y + dog_.collisionRect.height);
    const double bodyW = dog_.collisionRect.width, bodyH = dog_.collisionRect.height;
    bool touched = false;
    for (const Box& b : boxes_) {
      // feet
      double ow = std::min(s.x + feetW, b.x + b.w) - std::max(s.x, b.x);
      double oh = std::min(s.y + feetH, b.y + b.h) - std::max(s.y, b.y);
      if (ow > 0 && oh > 0) {
        touched = true;
        if (b.type == 0) {
          const bool side = dy > 0 ? true : (mvX / dy < ow / -oh);
          if (!side || dy < 0) {
            s.y = b.y + b.h;
            s.v = 0;
            s.state = 0;
          }
        }
      }
      // The body with a margin, so that a plan holds although the real step grows a little meanwhile.
      const double bx = s.x - bodyDx - kMargin, by = s.y + bodyDy - kMargin;
      ow = std::min(bx + bodyW + 2 * kMargin, b.x + b.w) - std::max(bx, b.x);
      oh = std::min(by + bodyH + 2 * kMargin, b.y + b.h) - std::max(by, b.y);
      if (ow > 0 && oh > 0) return false;
    }
    if (!touched && dy < 0 && s.state != 3) s.state = 3;
    return s.y > -400;
  }

  DogAttributes dog_;
  double gravity_;
  std::function<void(bool)> press_;
  bool holding_ = false;
  double holdLeft_ = 0;  // steps
  double holdStep_ = 0;
  std::vector<Box> boxes_;
  double knownEnd_ = 0;
};

}  // namespace game
