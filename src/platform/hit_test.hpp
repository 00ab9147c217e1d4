#pragma once
// Which display objects lie under a content point, in the order touches reach them.
#include <memory>
#include <vector>

#include "platform/group.hpp"
#include "platform/stage.hpp"

namespace platform {

// Hit candidates under a content point, front to back in drawing order, each descendant before its ancestors.
// A candidate is visible (or invisible but hit-testable) and all its ancestors are visible; a group's mask
// rejects points outside it for its whole subtree; a group (the root included) is a candidate only when one of
// its descendants is hit. Alpha plays no part. An object collapsed to a line or a point (a scale of 0) is missed.
std::vector<std::shared_ptr<DisplayObject>> hitTest(const Group& root, Point content);
// The candidates a touch goes to: the overlay's while it is active, otherwise the stage's.
std::vector<std::shared_ptr<DisplayObject>> hitTestStage(const Stage& stage, Point content);

}  // namespace platform
