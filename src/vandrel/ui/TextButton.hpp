#pragma once
// A Button whose two views are a background picture and a text label. It re-dispatches every "button" event
// of its inner button with itself as the target; the IButton operations go to the inner button.
#include <functional>
#include <memory>
#include <optional>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/IButton.hpp"
#include "vandrel/ui/TextObject.hpp"

namespace vandrel::ui {

class TextButton final : public platform::Group, public IButton {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The definitions are read into fresh TextObjects (absent fields keep their defaults). Each view is a group
  // of its background (when given) with its label on top.
  static std::shared_ptr<TextButton> create(const TextObject::Fields* text, const TextObject::Fields* overText,
                                            std::shared_ptr<platform::DisplayObject> background = nullptr,
                                            std::shared_ptr<platform::DisplayObject> overBackground = nullptr,
                                            std::shared_ptr<platform::DisplayObject> hitArea = nullptr);
  static std::shared_ptr<TextButton> create(const TextObject::Fields& text, const TextObject::Fields& overText,
                                            std::shared_ptr<platform::DisplayObject> background = nullptr,
                                            std::shared_ptr<platform::DisplayObject> overBackground = nullptr,
                                            std::shared_ptr<platform::DisplayObject> hitArea = nullptr) {
    return create(&text, &overText, std::move(background), std::move(overBackground), std::move(hitArea));
  }
  explicit TextButton(Token);

  // Both definitions and both labels, anchored and placed again.
  void setText(const std::string& text);
  void setTextColor(int r, int g, int b);

  [[nodiscard]] bool isSwitchButton() const override { return button_->isSwitchButton(); }
  void setSwitchButton(bool on) override { button_->setSwitchButton(on); }
  [[nodiscard]] bool isSwitchActive() const override { return button_->isSwitchActive(); }
  void setSwitchActive(bool active) override { button_->setSwitchActive(active); }
  void setUserDeactivationEnabled(bool on) override { button_->setUserDeactivationEnabled(on); }
  void setEnabled(bool on) override { button_->setEnabled(on); }
  void setMultitouchSupported(bool on) override { button_->setMultitouchSupported(on); }
  [[nodiscard]] bool isMultitouchSupported() const override { return button_->isMultitouchSupported(); }
  void setTouchPropagationEnabled(bool on) override { button_->setTouchPropagationEnabled(on); }
  [[nodiscard]] bool isTouchPropagationEnabled() const override { return button_->isTouchPropagationEnabled(); }
  std::optional<bool> touch(const TouchEvent& event) override { return button_->touch(event); }
  void setScrollListBehaviour(bool on) override { button_->setScrollListBehaviour(on); }

  [[nodiscard]] platform::Handle addButtonListener(std::function<void(const ButtonEvent&)> listener) override;

  [[nodiscard]] const std::shared_ptr<Button>& button() const { return button_; }
  [[nodiscard]] const std::shared_ptr<platform::Text>& label() const { return label_; }
  [[nodiscard]] const std::shared_ptr<platform::Text>& overLabel() const { return overLabel_; }
  [[nodiscard]] const TextObject& textDefinition() const { return text_; }
  [[nodiscard]] const TextObject& overTextDefinition() const { return overText_; }

 private:
  static std::shared_ptr<platform::Text> makeLabel(const TextObject& def);
  static void place(platform::Text& label, const TextObject& def);

  TextObject text_;
  TextObject overText_;
  std::shared_ptr<platform::Text> label_;
  std::shared_ptr<platform::Text> overLabel_;
  std::shared_ptr<Button> button_;
  platform::Handle relay_;
  platform::ListenerList<void(const ButtonEvent&)> listeners_;
};

}  // namespace vandrel::ui
