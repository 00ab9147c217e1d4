#pragma once
// Chooses the image suffix for the display's resolution. The device scale is 1 / min(content scale in x,
// in y), the device pixels per content unit; walking the suffixes in ascending order of their thresholds
// (ties keep their given order), every suffix whose threshold the device reaches becomes the chosen one, with
// the scale factor 1 / its image scale. A device that reaches none gets "" and the factor 1.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vandrel/geom/Size2D.hpp"

namespace platform {
class DisplayObject;
}

namespace vandrel {

// Suffix -> the display scale from which it applies ("@2" from 2), or suffix -> how many times larger its
// images are, in the display configuration's form.
using SuffixTable = std::vector<std::pair<std::string, double>>;

class DynamicResolutionHelper final {
 public:
  // Reads the running platform's content scale; an absent table raises.
  DynamicResolutionHelper(const std::optional<SuffixTable>& suffixes,
                          const std::optional<SuffixTable>& imageScales);
  // With a given content scale per axis.
  DynamicResolutionHelper(const std::optional<SuffixTable>& suffixes,
                          const std::optional<SuffixTable>& imageScales, double contentScaleX,
                          double contentScaleY);

  [[nodiscard]] const std::string& suffix() const { return suffix_; }
  [[nodiscard]] double scaleFactor() const { return scaleFactor_; }

  // The suffix before the last "." (the extension stays last), or at the end of a path without one.
  [[nodiscard]] std::optional<std::string> getPath(const std::optional<std::string>& path) const;
  // The module name followed by the suffix.
  [[nodiscard]] std::optional<std::string> getPkgPath(const std::optional<std::string>& moduleName) const;
  // Multiply the object's scales, or the size, by the scale factor; nothing for a null argument.
  void setupDisplayObject(platform::DisplayObject* object) const;
  void setupSize(Size2D* size) const;

 private:
  std::string suffix_;
  double scaleFactor_ = 1;
};

}  // namespace vandrel
