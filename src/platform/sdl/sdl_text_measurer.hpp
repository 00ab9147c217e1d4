#pragma once
// Text metrics from the fonts below the resource root.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render.hpp"

namespace platform {

// The font table: "" (the system font) is <res>/fonts/system.ttf, any other name N is <res>/fonts/N.ttf.
std::filesystem::path fontFilePath(const std::filesystem::path& resourceDir, const std::string& font);
// The file a font name is drawn with: its own, else the system font; nullopt when neither exists.
std::optional<std::filesystem::path> resolveFontFile(const std::filesystem::path& resourceDir,
                                                     const std::string& font);

// Sizes are content units. Glyphs are measured at `pixelScale` device pixels per content unit, the scale
// text textures are rendered at, so a measured box matches the drawn texture. A font with no file at all is
// measured with fixed metrics (0.5 × size per code point, height round(1.25 × size)) and reported once.
std::unique_ptr<TextMeasurer> makeSdlTextMeasurer(std::filesystem::path resourceDir, double pixelScale = 1);

}  // namespace platform
