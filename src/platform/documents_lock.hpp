#pragma once
// One copy of the game per documents folder: an advisory lock (flock) on a lock file in the folder, held for
// as long as the object lives. The system drops the lock with its process however that ends (a kill
// included), so a copy that did not end cleanly never blocks the next start; no process id is kept.
#include <filesystem>
#include <string>

namespace platform {

class DocumentsLock final {
 public:
  enum class State {
    Held,    // this object holds the folder
    Busy,    // another holder has it (another copy of the game)
    Failed,  // the lock file could neither be made nor opened (error() says why)
    Released,
  };

  static constexpr const char* kFileName = ".dogrun.lock";

  // Tries once, without waiting. A busy folder is left exactly as it was.
  explicit DocumentsLock(const std::filesystem::path& folder);
  ~DocumentsLock();
  DocumentsLock(const DocumentsLock&) = delete;
  DocumentsLock& operator=(const DocumentsLock&) = delete;

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // "<path>: <system message>" when Failed; empty otherwise.
  [[nodiscard]] const std::string& error() const { return error_; }
  // Gives the folder up now (a no-op unless Held).
  void release();

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  State state_ = State::Failed;
  std::string error_;
};

}  // namespace platform
