/*
 * Records each URL and returns the preset result, opening nothing.
 */
#include "platform/headless/recording_shell.hpp"

namespace platform {

bool RecordingShell::openURL(const std::string& url) {
  urls_.push_back(url);
  return openURLResult_;
}

}  // namespace platform
