#include "vandrel/system/SystemInfoPanel.hpp"

#include <cmath>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/core/PlatformEvents.hpp"
#include "vandrel/core/action/ActionManager.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"
#include "vandrel/math/UnitConverter.hpp"

namespace vandrel {

namespace {

constexpr double kWidth = 270;
constexpr double kHeight = 30;
constexpr double kTextSize = 20;
const char* const kSystemFont = "";

double rounded(double value) { return std::floor(value + 0.5); }

}  // namespace

std::shared_ptr<SystemInfoPanel> SystemInfoPanel::create(std::optional<double> scale) {
  auto panel = std::make_shared<SystemInfoPanel>(Key{}, scale);
  const std::weak_ptr<SystemInfoPanel> weak = panel;
  panel->frames_ = PlatformEvents::onEnterFrame([weak](double) {
    if (const auto self = weak.lock()) self->onFrame();
  });
  panel->memoryWarnings_ = PlatformEvents::subscribe("memoryWarning", [](const RuntimeEvent&) {});
  return panel;
}

SystemInfoPanel::SystemInfoPanel(Key, std::optional<double> scale)
    : background_(platform::Rect::create(-kWidth / 2, -kHeight / 2, kWidth, kHeight)),
      text_(platform::Text::create("", 0, 0, kSystemFont, kTextSize)),
      previous_(PlatformEvents::now()) {
  background_->setFillColor({1, 1, 1, 1});
  background_->setStrokeColor({0, 0, 0, 1});
  background_->setStrokeWidth(1);
  insert(background_);
  text_->setX(0);
  text_->setY(0);
  text_->setTextColor({0, 0, 0, 1});
  insert(text_);
  rebuild();
  // The bottom-left corner of the box stands at the bottom-left corner of the content area.
  setXReference(-kWidth / 2);
  setYReference(kHeight / 2);
  setX(0);
  setY(platform::current().options().display.contentHeight);
  if (scale) {
    setXScale(*scale);
    setYScale(*scale);
  }
}

void SystemInfoPanel::onFrame() {
  const double now = PlatformEvents::now();
  const double ms = now - previous_;
  previous_ = now;
  ++framesCounted_;
  secondGathered_ += ms;
  if (secondGathered_ >= 1000) {
    fps_ = framesCounted_;
    framesCounted_ = 0;
    secondGathered_ = 0;
  }
  refreshGathered_ += ms;
  if (refreshGathered_ >= updateTime_) {
    rebuild();
    refreshGathered_ = 0;
  }
}

std::string SystemInfoPanel::memory(double bytes, double kilobytes, double megabytes) const {
  if (unit_ == MemoryUnit_Byte) return numberToText(rounded(bytes)) + "B";
  if (unit_ == MemoryUnit_Kilobyte) return numberToText(rounded(kilobytes)) + "kB";
  if (unit_ == MemoryUnit_Megabyte) return numberToText(rounded(megabytes)) + "MB";
  throw platform::ContractError(messages::valueNotSupported(unit_));
}

void SystemInfoPanel::rebuild() {
  std::string line;
  if (showFps_) line += "FPS=" + numberToText(fps_) + " ";
  if (showActions_)
    line += "AC=" + numberToText(static_cast<double>(ActionManager::getInstance().getActionsCount())) + " ";
  if (showListeners_) {
    line +=
        "LC=" + numberToText(static_cast<double>(GlobalEventsManager::getInstance().getListenersCount())) + " ";
  }
  if (showTexture_) {
    const double bytes = static_cast<double>(platform::current().system().textureMemoryBytes());
    line += "TM=" +
            memory(bytes, UnitConverter::convert_Bytes_To_Kilobytes(bytes),
                   UnitConverter::convert_Bytes_To_Megabytes(bytes)) +
            " ";
  }
  if (showScript_) {
    // The heap in use stands for the script memory; there is no collector to run first.
    const double kilobytes =
        UnitConverter::convert_Bytes_To_Kilobytes(static_cast<double>(platform::System::heapBytesInUse()));
    line += "LM=" +
            memory(UnitConverter::convert_Kilobytes_To_Bytes(kilobytes), kilobytes,
                   UnitConverter::convert_Kilobytes_To_Megabyte(kilobytes)) +
            " ";
  }
  text_->setText(line);
}

}  // namespace vandrel
