#pragma once
// A file sink that breaks off a player file's write midway, for the tests that an interrupted write leaves the
// old file whole.
#include <signal.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/files.hpp"

namespace testsupport {

// The real sink that lets the first half of what it is given through, syncs it, then fails (a full disk) or,
// with `kill`, takes the process down (run it inside EXPECT_EXIT).
class HalfSink final : public platform::FileSink {
 public:
  HalfSink(std::unique_ptr<platform::FileSink> real, bool kill) : real_(std::move(real)), kill_(kill) {}
  bool write(std::string_view bytes) override {
    real_->write(bytes.substr(0, bytes.size() / 2));
    real_->sync();
    if (kill_) ::raise(SIGKILL);
    return false;
  }
  bool flush() override { return real_->flush(); }
  bool sync() override { return real_->sync(); }
  bool close() override { return real_->close(); }

 private:
  std::unique_ptr<platform::FileSink> real_;
  bool kill_;
};

// Opens the real sink wrapped in a HalfSink; nullptr when the real one cannot be opened.
inline platform::FileSinkFactory halfway(bool kill) {
  return [kill](const std::filesystem::path& p) -> std::unique_ptr<platform::FileSink> {
    auto real = platform::openFileSink(p);
    if (!real) return nullptr;
    return std::make_unique<HalfSink>(std::move(real), kill);
  };
}

}  // namespace testsupport
