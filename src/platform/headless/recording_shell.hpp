#pragma once
// The headless shell: values a test sets, and a record of what the game asked of it.
#include <string>
#include <utility>
#include <vector>

#include "platform/shell.hpp"

namespace platform {

class RecordingShell final : public Shell {
 public:
  bool openURL(const std::string& url) override;
  void hideStatusBar() override { ++statusBarHides_; }
  std::string platformName() override { return platformName_; }
  std::string localeIdentifier() override { return localeIdentifier_; }
  std::string language() override { return language_; }

  void setPlatformName(std::string name) { platformName_ = std::move(name); }
  void setLocaleIdentifier(std::string locale) { localeIdentifier_ = std::move(locale); }
  void setLanguage(std::string language) { language_ = std::move(language); }
  // What openURL answers (the URL is recorded either way).
  void setOpenURLResult(bool result) { openURLResult_ = result; }

  // Every URL asked for, in order.
  [[nodiscard]] const std::vector<std::string>& openedURLs() const { return urls_; }
  [[nodiscard]] int statusBarHides() const { return statusBarHides_; }
  [[nodiscard]] bool statusBarHidden() const { return statusBarHides_ > 0; }

 private:
  std::string platformName_ = "Linux";
  std::string localeIdentifier_ = "en_US";
  std::string language_ = "en";
  bool openURLResult_ = true;
  std::vector<std::string> urls_;
  int statusBarHides_ = 0;
};

}  // namespace platform
