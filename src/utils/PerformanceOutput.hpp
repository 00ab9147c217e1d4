#pragma once
// The debug readout: texture memory, script (heap) memory and the frame rate with the lowest of the last 30
// frames, refreshed once a second. One instance for the whole program: the first create() builds it and
// registers its per-frame handler; later calls return the same instance while it lives.
#include <array>
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class PerformanceOutput final {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr int sampleCount = 30;
  static constexpr double refreshInterval = 1000;

  static std::shared_ptr<PerformanceOutput> create();
  explicit PerformanceOutput(Token);

  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<platform::Text>& memory() const { return memory_; }
  [[nodiscard]] const std::shared_ptr<platform::Text>& scriptMemory() const { return scriptMemory_; }
  [[nodiscard]] const std::shared_ptr<platform::Text>& framerate() const { return framerate_; }

 private:
  void onFrame(double now);
  void refresh(int rate, int lowest);

  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Text> memory_;
  std::shared_ptr<platform::Text> scriptMemory_;
  std::shared_ptr<platform::Text> framerate_;
  platform::Handle frameListener_;

  double previousTime_ = 0;
  std::array<int, sampleCount> samples_{};
  int stored_ = 0;
  int position_ = 0;
  // So that the first frame refreshes at once.
  double gathered_ = refreshInterval;
};

}  // namespace game
