#pragma once
// A list of display objects with a selected item.
#include <memory>

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

class IList {
 public:
  virtual ~IList() = default;

  virtual void addItem(const std::shared_ptr<platform::DisplayObject>& item) = 0;
  virtual void setSelectedItem(const std::shared_ptr<platform::DisplayObject>& item, bool animated) = 0;
  [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> getSelectedItem() const = 0;
};

}  // namespace vandrel::ui
