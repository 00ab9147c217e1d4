#pragma once
// The tools dialog: posting the best score and the fan page, the three language flags in one switch group,
// the sound switch and the done button. Done reports "done"; the back key closes it without a result. Every
// choice takes effect and is stored the moment it is made; the dialog keeps the pictures of the language it
// was built in.
#include <memory>
#include <string>
#include <vector>

#include "gui/dialogs/DialogBase.hpp"
#include "platform/handle.hpp"

namespace vandrel::ui {
class SwitchButtonGroup;
}

namespace game {

class ToolsDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kFont = "tolvane";
  static constexpr double kLabelSize = 35;

  static std::shared_ptr<ToolsDialog> create(DialogCallback onResult);
  ToolsDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}

  // British, US, German; each named by its language id ("en_GB", "en_US", "de").
  [[nodiscard]] const std::vector<std::shared_ptr<vandrel::ui::Button>>& flags() const { return flags_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::SwitchButtonGroup>& languageSwitch() const { return switch_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& soundOnButton() const { return soundOn_; }
  [[nodiscard]] const std::shared_ptr<vandrel::ui::Button>& soundOffButton() const { return soundOff_; }

 protected:
  void onSelected(const std::string& btnId) override;
  void onBackKey() override;

 private:
  void build();
  void buildLanguageSwitch(double y);
  void showSound(bool on);

  std::vector<std::shared_ptr<vandrel::ui::Button>> flags_;
  std::shared_ptr<vandrel::ui::SwitchButtonGroup> switch_;
  platform::Handle switchListener_;
  std::shared_ptr<vandrel::ui::Button> soundOn_;
  std::shared_ptr<vandrel::ui::Button> soundOff_;
};

}  // namespace game
