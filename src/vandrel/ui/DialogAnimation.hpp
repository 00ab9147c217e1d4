#pragma once
// The base of dialog animations: start moves the dialog's body and background and calls done with the
// animation once its work is complete; revertDialog restores what start found; destroy ends what it started.
#include <functional>
#include <memory>

namespace vandrel::ui {

class Dialog;

class DialogAnimation : public std::enable_shared_from_this<DialogAnimation> {
 public:
  using Done = std::function<void(DialogAnimation&)>;

  virtual ~DialogAnimation() = default;
  DialogAnimation(const DialogAnimation&) = delete;
  DialogAnimation& operator=(const DialogAnimation&) = delete;

  virtual void start(const std::shared_ptr<Dialog>& dialog, Done done) = 0;
  virtual void revertDialog() = 0;
  // Does nothing here; the kinds end their timers and actions.
  virtual void destroy() {}

 protected:
  DialogAnimation() = default;
};

}  // namespace vandrel::ui
