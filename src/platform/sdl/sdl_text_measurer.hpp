#pragma once
// Text metrics from the fonts below the resource root.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/text_measurer.hpp"

namespace platform {

class SdlFontCache;

// Sizes are content units. Glyphs are measured at the device pixels per content unit that `pixelScale` gives
// at the time of the call (the scale text textures are rendered at), so a measured box matches the drawn
// texture. A font with no file at all is measured with the fixed metrics (FixedTextMeasurer).
std::unique_ptr<TextMeasurer> makeSdlTextMeasurer(std::shared_ptr<SdlFontCache> fonts,
                                                  std::function<double()> pixelScale);
// With fonts of its own, at a fixed scale.
std::unique_ptr<TextMeasurer> makeSdlTextMeasurer(std::filesystem::path resourceDir, double pixelScale = 1);

}  // namespace platform
