#pragma once
// The root of the scene and its overlay.
#include <memory>

#include "platform/group.hpp"

namespace platform {

// The root of the scene. Its overlay is a separate group drawn after the stage and hit-tested first; while the
// overlay has children, touches do not reach the stage.
class Stage final : public Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The stage is always owned by a shared_ptr, since it is itself a hit candidate.
  static std::shared_ptr<Stage> create();
  explicit Stage(Token);

  Group& overlay() { return *overlay_; }
  [[nodiscard]] const Group& overlay() const { return *overlay_; }
  [[nodiscard]] bool overlayActive() const { return overlay_->numChildren() > 0; }

 private:
  std::shared_ptr<Group> overlay_;
};

}  // namespace platform
