#pragma once
// The shell interface of the host (SDL window build, headless recorder).
#include <string>

namespace platform {

// What the host offers beside the window: a small backend interface (the SDL host and the headless recorder
// implement it).
class Shell {
 public:
  virtual ~Shell() = default;
  // Opens the address in the desktop's browser; false when it could not be handed over.
  virtual bool openURL(const std::string& url) = 0;
  virtual void hideStatusBar() = 0;
  // "Android", "iPhone OS", "Mac OS X", "Win", "Linux", ...
  virtual std::string platformName() = 0;
  // The device locale, such as "en_US".
  virtual std::string localeIdentifier() = 0;
  // The user interface's language, such as "en".
  virtual std::string language() = 0;
};

}  // namespace platform
