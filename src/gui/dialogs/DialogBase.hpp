#pragma once
// What every dialog of the dialog layer shares: the dimming rectangle over the safe zone that swallows every
// touch and tap beneath the dialog, buttons built from localized pictures (the pressed picture adds "Sel"
// before the extension) that act on "selected", the closing steps (the "tap" sound, the key listener dropped,
// the dialog removed from the layer, then the callback), and on Android the back key: "down" closes with
// "hwBack", every "back" event is consumed while the dialog is open, other keys are left alone.
//
// A dialog goes from open to closed exactly once. Its handlers keep it alive for their whole call, so a
// dialog that removes itself (dropping the layer's last reference) from inside its own button handler, or
// whose callback opens another dialog, is safe.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/RunServices.hpp"
#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/ButtonEvent.hpp"

namespace vandrel::ui {
class IButton;
}

namespace game {

class DialogBase : public platform::Group {
 public:
  ~DialogBase() override = default;

  // True from construction until a button or the back key closed the dialog.
  [[nodiscard]] bool isOpen() const { return open_; }
  [[nodiscard]] bool isListeningForKeys() const { return keyListener_.active(); }
  [[nodiscard]] const std::shared_ptr<platform::Rect>& dimming() const { return dimming_; }

  // "graphics/a/b.png" -> "graphics/a/bSel.png".
  [[nodiscard]] static std::string pressedPicture(const std::string& path);

 protected:
  explicit DialogBase(DialogCallback onResult) : onResult_(std::move(onResult)) {}

  // The first step of every dialog's construction: the dimming rectangle (colour components 0-255).
  void addDimming(int r, int g, int b, int alpha);
  // A localized picture, inserted on top.
  std::shared_ptr<platform::DisplayObject> addPicture(const std::string& path);
  // The common panel centred on the content area with `textPicture` exactly over it.
  void addCommonPanel(const std::string& textPicture);
  // A button of a normal and a pressed picture, named `btnId` and centred at (x, y); its "selected" reaches
  // onSelected.
  std::shared_ptr<vandrel::ui::Button> addButton(const std::string& btnId, const std::string& picture, double x,
                                                 double y, std::optional<std::string> pressed = std::nullopt);
  // Routes the button's "selected" to onSelected with `btnId` (for buttons built by the dialog itself).
  void listenTo(vandrel::ui::IButton& button, const std::string& btnId);
  // The last step of every dialog's construction: listening for the back key, on Android only.
  void startListeningForKeys();

  // A button reached "selected". The default plays "tap" and closes with its id.
  virtual void onSelected(const std::string& btnId);
  // The back key went down. The default plays "tap" and closes with "hwBack".
  virtual void onBackKey();
  // Runs inside close, before the dialog leaves the layer.
  virtual void beforeRemoval() {}

  // Stops listening for keys, removes the dialog, then reports `result` (none: nothing) to the callback.
  void close(const std::optional<std::string>& result);
  // Reports `result` to the callback, when there is one, leaving the dialog as it is.
  void report(const std::string& result);
  void stopListeningForKeys() { keyListener_.cancel(); }
  static void playTap();

 private:
  bool onKey(const platform::KeyEvent& event);

  DialogCallback onResult_;
  bool open_ = true;
  std::shared_ptr<platform::Rect> dimming_;
  std::vector<platform::Handle> buttonListeners_;
  platform::Handle keyListener_;
  platform::Handle dimTouch_;
  platform::Handle dimTap_;
};

}  // namespace game
