#include "platform/documents_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DocumentsLock::DocumentsLock(const std::filesystem::path& folder) : path_(folder / kFileName) {
  // Opening with O_CREAT changes nothing in a lock file that is already there. A folder the player made read
  // only may still hold one from an earlier start: a lock on a read-only descriptor holds as well.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS))
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) {
    error_ = path_.string() + ": " + std::strerror(errno);
    return;
  }
  // flock, not fcntl: an fcntl lock would be dropped by closing any other descriptor of the file in this
  // process, and does not keep two holders in one process apart.
  int result = 0;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::Held;
    return;
  }
  const int reason = errno;
  ::close(fd_);
  fd_ = -1;
  if (reason == EWOULDBLOCK) {
    state_ = State::Busy;
  } else {
    error_ = path_.string() + ": " + std::strerror(reason);
  }
}

DocumentsLock::~DocumentsLock() { release(); }

void DocumentsLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor of the open file drops its lock
  fd_ = -1;
  state_ = State::Released;
}

}  // namespace platform
