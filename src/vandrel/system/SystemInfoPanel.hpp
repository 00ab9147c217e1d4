#pragma once
// The on-screen readout for development: a white box of 270 × 30 with a black border at the bottom-left corner
// of the content area, with one line of figures: the frame rate (FPS=), the actions the action manager holds
// (AC=), the listeners of the global events manager (LC=), the texture memory (TM=) and the heap memory in use
// (LM=), each followed by a space. The frame rate is counted over each second of frames; the line is rebuilt
// every refresh interval, with the settings then in force.
//
// It listens to the platform's per-frame event and memory warnings (on which it does nothing) for as long as it
// lives; it has no clean-up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace vandrel {

class SystemInfoPanel final : public platform::Group {
  struct Key {};

 public:
  static constexpr std::string_view MemoryUnit_Byte = "byte";
  static constexpr std::string_view MemoryUnit_Kilobyte = "kilobyte";
  static constexpr std::string_view MemoryUnit_Megabyte = "megabyte";

  // Shows the first line at once; with a scale, the panel is scaled by it around its bottom-left corner.
  static std::shared_ptr<SystemInfoPanel> create(std::optional<double> scale = std::nullopt);
  SystemInfoPanel(Key, std::optional<double> scale);

  void setUpdateTime(double ms) { updateTime_ = ms; }
  // One of the unit constants; another one raises at the next refresh that shows a memory figure.
  void setMemoryUnits(std::string_view unit) { unit_ = unit; }
  void setVisibleFPS(bool shown) { showFps_ = shown; }
  void setVisibleActionsCount(bool shown) { showActions_ = shown; }
  void setVisibleListenersCount(bool shown) { showListeners_ = shown; }
  void setVisibleTextureMemory(bool shown) { showTexture_ = shown; }
  void setVisibleScriptMemory(bool shown) { showScript_ = shown; }

  [[nodiscard]] const std::string& line() const { return text_->text(); }
  [[nodiscard]] const platform::Text& textObject() const { return *text_; }

 private:
  void onFrame();
  void rebuild();
  [[nodiscard]] std::string memory(double bytes, double kilobytes, double megabytes) const;

  std::shared_ptr<platform::Rect> background_;
  std::shared_ptr<platform::Text> text_;
  std::string unit_{MemoryUnit_Megabyte};
  double updateTime_ = 1000;
  bool showFps_ = true, showActions_ = false, showListeners_ = false, showTexture_ = true, showScript_ = false;
  int fps_ = 0;
  int framesCounted_ = 0;
  double secondGathered_ = 0;
  double previous_ = 0;
  double refreshGathered_ = 0;
  platform::Handle frames_;
  platform::Handle memoryWarnings_;
};

}  // namespace vandrel
