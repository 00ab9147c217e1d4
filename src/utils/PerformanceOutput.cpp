/*
 * Measures the time between frames, keeps the resulting rates in a ring and, once enough time has
 * gathered, rewrites three lines of text. create hands out one shared object and hooks onFrame to
 * the runtime; onFrame takes the samples and calls refresh only at intervals.
 */
#include "utils/PerformanceOutput.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clock.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/system.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

namespace {

constexpr const char* kFont = "Helvetica";
constexpr double kFontSize = 15;
constexpr double kTextLeft = 20;

std::shared_ptr<platform::Text> whiteText(const std::string& text, double top) {
  auto t = platform::Text::create(text, kTextLeft, top, kFont, kFontSize);
  t->setTextColor({1, 1, 1, 1});
  return t;
}

// Text is placed by its top but y is its middle, so half the height leads to the lower edge, where
// the next line starts.
double bottomOf(const platform::Text& text) { return text.y() + text.height() / 2; }

}  // namespace

std::shared_ptr<PerformanceOutput> PerformanceOutput::create() {
  // Weak, like the pointer in the frame handler: neither keeps the readout alive, so once its last
  // owner lets go the next call builds a new one.
  static std::weak_ptr<PerformanceOutput> instance;
  if (auto existing = instance.lock()) return existing;
  auto created = std::make_shared<PerformanceOutput>(Token{});
  std::weak_ptr<PerformanceOutput> weak = created;
  created->frameListener_ = platform::current().runtime().addFrameListener([weak](const platform::FrameEvent& e) {
    if (auto self = weak.lock()) self->onFrame(e.time);
  });
  instance = created;
  return created;
}

PerformanceOutput::PerformanceOutput(Token) : group_(platform::Group::create()) {
  auto background = platform::Rect::create(-60, 0, 210, 60);
  background->setFillColor({0, 0, 0, 1});
  group_->insert(background);
  memory_ = whiteText("0/10", 0);
  scriptMemory_ = whiteText("0/10", bottomOf(*memory_));
  framerate_ = whiteText("0", bottomOf(*scriptMemory_));
  group_->insert(memory_);
  group_->insert(scriptMemory_);
  group_->insert(framerate_);
}

void PerformanceOutput::onFrame(double now) {
  const double dt = now - previousTime_;
  previousTime_ = now;
  // No time passed (two events on one clock reading): there is no rate to sample.
  if (dt > 0) {
    // Milliseconds per frame into whole frames per second, rounded down: 16 ms gives 62.
    const int rate = static_cast<int>(std::floor(1000 / dt));
    samples_[static_cast<std::size_t>(position_)] = rate;
    position_ = (position_ + 1) % sampleCount;
    stored_ = std::min(stored_ + 1, sampleCount);
  }
  gathered_ += dt;
  if (gathered_ > refreshInterval) {
    gathered_ = 0;
    int lowest = 10000;
    // Only the filled slots count; the zeros in the rest would otherwise be the minimum.
    for (int i = 0; i < stored_; ++i) lowest = std::min(lowest, samples_[static_cast<std::size_t>(i)]);
    // position_ is the next slot to write, so the newest sample is one back: at 0, (0 + 30 - 1) %
    // 30 gives 29.
    const int newest =
        stored_ > 0 ? samples_[static_cast<std::size_t>((position_ + sampleCount - 1) % sampleCount)] : 0;
    refresh(newest, lowest);
  }
}

void PerformanceOutput::refresh(int rate, int lowest) {
  framerate_->setText("FPS:  " + vandrel::numberToText(rate) + "(min: " + vandrel::numberToText(lowest) + ")");
  // Units of 1024 bytes, shown below in thousands: 2048000 bytes make 2000 and then 2.
  const double heapKilobytes = static_cast<double>(platform::System::heapBytesInUse()) / 1024;
  scriptMemory_->setText("LMem: " + vandrel::numberToText(heapKilobytes / 1000) + " mb");
  const double textureBytes = static_cast<double>(platform::current().system().textureMemoryBytes());
  memory_->setText("TMem: " + vandrel::numberToText(textureBytes / 1000000) + " mb");
}

}  // namespace game
