#pragma once
// One IOSScrollbar per enabled axis of a scroll component, updated from the content on every frame, shown
// while the content moves. Bars sit at the right and bottom edges of the view, measured from the component's
// origin.
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/ui/IOSScrollbar.hpp"
#include "vandrel/ui/ScrollComponentDef.hpp"

namespace vandrel::ui {

class IOSScrollbarsController final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  // With both axes enabled the bars' end insets are 12, so that the two knobs never meet in the corner.
  static std::shared_ptr<IOSScrollbarsController> create(const ScrollComponentDef& def);
  IOSScrollbarsController(Token, const ScrollComponentDef& def);
  ~IOSScrollbarsController() override;

  void showScrollbars();
  void hideScrollbars();
  // Stops the per-frame updates.
  void destroy();

  [[nodiscard]] const std::shared_ptr<IOSScrollbar>& verticalBar() const { return vertical_; }
  [[nodiscard]] const std::shared_ptr<IOSScrollbar>& horizontalBar() const { return horizontal_; }

 private:
  void frame();

  std::shared_ptr<platform::DisplayObject> content_;
  double viewWidth_, viewHeight_;
  std::shared_ptr<IOSScrollbar> vertical_;
  std::shared_ptr<IOSScrollbar> horizontal_;
  platform::Handle frameListener_;
};

}  // namespace vandrel::ui
