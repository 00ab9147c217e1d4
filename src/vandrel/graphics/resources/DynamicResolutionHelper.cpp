/*
 * Settles one suffix and one scale factor at construction, then applies them to paths, module
 * names, display objects and sizes. The shorter constructor fetches the platform's content scales
 * and hands over to the longer one, which checks both tables before it reads them. The other
 * methods are const and use only those two results, so a later change of content scale needs a new
 * helper.
 */
#include "vandrel/graphics/resources/DynamicResolutionHelper.hpp"

#include <algorithm>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/display_metrics.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel {

DynamicResolutionHelper::DynamicResolutionHelper(const std::optional<SuffixTable>& suffixes,
                                                 const std::optional<SuffixTable>& imageScales)
    : DynamicResolutionHelper(suffixes, imageScales, platform::current().metrics().contentScaleX,
                              platform::current().metrics().contentScaleY) {}

DynamicResolutionHelper::DynamicResolutionHelper(const std::optional<SuffixTable>& suffixes,
                                                 const std::optional<SuffixTable>& imageScales,
                                                 double contentScaleX, double contentScaleY) {
  if (!suffixes) throw platform::ContractError(messages::kSuffixesNil);
  if (!imageScales) throw platform::ContractError(messages::kImageScalesNil);
  // The smaller axis scale decides: 0.5 and 0.4 give 1 / 0.4 = 2.5, which reaches a threshold of 2
  // but not one of 3.
  const double deviceScale = 1 / std::min(contentScaleX, contentScaleY);
  SuffixTable ordered = *suffixes;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  for (const auto& entry : ordered) {
    // Stopping here relies on the sorted copy: no later entry can have a lower threshold.
    if (entry.second > deviceScale) break;
    const std::string& suffix = entry.first;
    suffix_ = suffix;
    const auto scale = std::find_if(imageScales->begin(), imageScales->end(),
                                    [&suffix](const auto& candidate) { return candidate.first == suffix; });
    // An image scale of 2 gives the factor 0.5. A suffix without an image scale sets the factor
    // back to 1 instead of keeping the one from a lower suffix.
    scaleFactor_ = scale == imageScales->end() ? 1 : 1 / scale->second;
  }
}

std::optional<std::string> DynamicResolutionHelper::getPath(const std::optional<std::string>& path) const {
  if (!path) return std::nullopt;
  const auto dot = path->rfind('.');
  if (dot == std::string::npos) return *path + suffix_;
  return path->substr(0, dot) + suffix_ + path->substr(dot);
}

std::optional<std::string> DynamicResolutionHelper::getPkgPath(
    const std::optional<std::string>& moduleName) const {
  if (!moduleName) return std::nullopt;
  return *moduleName + suffix_;
}

void DynamicResolutionHelper::setupDisplayObject(platform::DisplayObject* object) const {
  if (object == nullptr) return;
  // The factor multiplies the scale already there, so with 0.5 a second call would take an object
  // from 0.5 to 0.25; apply it once per object.
  object->setXScale(object->xScale() * scaleFactor_);
  object->setYScale(object->yScale() * scaleFactor_);
}

void DynamicResolutionHelper::setupSize(Size2D* size) const {
  if (size == nullptr) return;
  size->width *= scaleFactor_;
  size->height *= scaleFactor_;
}

}  // namespace vandrel
