/*
 * Reads files and replaces them atomically through POSIX descriptors, with the opening step behind
 * replaceable factories. A document write goes from writeDocument() through Writer::writeInto() to
 * writeFileAtomic(), either within the call or, after startWriter(), by way of a queue emptied by
 * one thread. That thread only stores outcomes; deliverOutcomes() later reports them and calls the
 * callbacks on its caller's thread. The queue, outcomes and pending bytes are shared under the
 * writer's mutex, while the notice state has no lock and must stay on one thread.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/console.hpp"
#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Owns its descriptor. A value of -1 marks it closed: every call then returns false and the
// destructor does nothing.
class PosixFileSink final : public FileSink {
 public:
  explicit PosixFileSink(int fd) : fd_(fd) {}
  PosixFileSink(const PosixFileSink&) = delete;
  PosixFileSink& operator=(const PosixFileSink&) = delete;
  ~PosixFileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool write(std::string_view bytes) override {
    if (fd_ < 0) return false;
    // The system may take fewer bytes than offered, so the loop drops the accepted part and goes
    // on: if 6 of 10 are taken, the next call offers the last 4. Empty input succeeds without a
    // system call.
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        // A signal that arrived before any byte was taken is no failure; the same bytes are
        // offered again.
        if (errno == EINTR) continue;
        return false;
      }
      // No progress and no error would otherwise loop forever.
      if (n == 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  bool flush() override { return fd_ >= 0; }  // unbuffered: every write went straight to the descriptor
  bool sync() override { return fd_ >= 0 && ::fsync(fd_) == 0; }
  bool close() override {
    if (fd_ < 0) return false;
    // The descriptor is forgotten whatever close() returns. Its number can be reused at once by
    // another open, so a second close from the destructor could hit an unrelated file.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

class PosixFileSource final : public FileSource {
 public:
  explicit PosixFileSource(int fd) : fd_(fd) {}
  PosixFileSource(const PosixFileSource&) = delete;
  PosixFileSource& operator=(const PosixFileSource&) = delete;
  // No check is needed here: openFileSource() builds a source only from a descriptor that opened,
  // and nothing else closes it.
  ~PosixFileSource() override { ::close(fd_); }

  ssize_t read(char* buffer, std::size_t size) override {
    while (true) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0 || errno != EINTR) return n;
    }
  }
  std::optional<std::size_t> size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<std::size_t>(st.st_size);
  }

 private:
  int fd_;
};

// Makes the rename itself durable; a folder that cannot be synced does not undo a finished replacement.
void syncFolder(const fs::path& folder) {
  // A bare target name has an empty parent path, which means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// The process id keeps processes apart and the atomic counter keeps writes within one process
// apart: "save.json" in process 812 gives ".save.json.tmp-812-0", then "-1". Staying in the
// target's folder lets the final rename work within one file system. temporaryOwner() parses this
// format, so the two must change together.
fs::path temporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string base = target.filename().string();
  const std::string name = (base.starts_with('.') ? "" : ".") + base + std::string(kTemporaryMark) +
                           std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

// The process id of a temporary file's name (".<name>.tmp-<pid>-<n>"), or nothing for any other name.
std::optional<long> temporaryOwner(std::string_view name) {
  if (!name.starts_with('.')) return std::nullopt;
  // The last mark counts, since the target's own name may contain the same text.
  const std::size_t mark = name.rfind(kTemporaryMark);
  // At least one character must stand between the leading dot and the mark: in ".a.tmp-812-0" the
  // mark is at 2.
  if (mark == std::string_view::npos || mark < 2) return std::nullopt;
  const std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  const auto digits = [](std::string_view d) {
    return d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // Checked before the conversion because from_chars() would accept a minus sign and stop quietly
  // at a letter. After this only a number too large for long can fail.
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return std::nullopt;
  long pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc()) return std::nullopt;
  return pid;
}

// An error of 0 means the failing step left no errno, as a sink from a custom factory may do.
std::string reason(const fs::path& path, int error) {
  return path.string() + ": " + (error != 0 ? std::strerror(error) : "cannot be written");
}

}  // namespace

std::unique_ptr<FileSource> openFileSource(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Opening a folder read-only succeeds, and only a later read would fail, so it is turned away
  // here. errno is set after close(), which could overwrite it.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return nullptr;
  }
  return std::make_unique<PosixFileSource>(fd);
}

std::unique_ptr<FileSink> openFileSink(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixFileSink>(fd);
}

WriteResult writeFileAtomic(const fs::path& target, std::string_view bytes) {
  return writeFileAtomic(target, bytes, openFileSink);
}

WriteResult writeFileAtomic(const fs::path& target, std::string_view bytes, const FileSinkFactory& open) {
  // An empty path or one ending in a separator names no file to replace.
  if (target.filename().empty()) return {false, reason(target, EISDIR)};
  // A stale temporary of a crashed run may hold the name; a few fresh names get past it.
  fs::path temp;
  std::unique_ptr<FileSink> sink;
  for (int attempt = 0; attempt < 8 && !sink; ++attempt) {
    temp = temporaryPathFor(target);
    // Cleared so that a factory failing without an errno does not report an older, unrelated
    // error.
    errno = 0;
    sink = open(temp);
    const int error = errno;
    std::error_code ec;
    // Only a taken name is worth another attempt. If nothing exists at the temporary path, the
    // cause lies elsewhere, such as a missing folder, and a new name would not help.
    // symlink_status() also sees a dangling link, which exclusive creation refuses too.
    if (!sink && !fs::exists(fs::symlink_status(temp, ec))) return {false, reason(target, error)};
  }
  if (!sink) return {false, reason(target, EEXIST)};

  errno = 0;
  // The chain stops at the first failure, so errno still belongs to that step. The sync comes
  // before the rename; otherwise a power loss could leave the new name on incomplete data.
  const bool written = sink->write(bytes) && sink->flush() && sink->sync();
  int error = errno;
  const bool closed = sink->close();
  // A close error is reported only when the earlier steps succeeded; otherwise their reason is
  // kept.
  if (written && !closed) error = errno;
  sink.reset();
  std::error_code ec;
  if (written && closed) {
    // The replacement keeps the permissions the player (or the system) gave the old file. A link is replaced
    // by a regular file of the usual mode: its target's mode (a folder's, say) is no player file's.
    const fs::file_status old = fs::symlink_status(target, ec);
    // Set before the rename, so the target never appears with the wrong mode. A failure here does
    // not stop the replacement, as the rename overwrites `ec`.
    if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
    fs::rename(temp, target, ec);
    if (!ec) {
      syncFolder(target.parent_path());
      return {true, {}};
    }
    error = ec.value();
  }
  fs::remove(temp, ec);
  return {false, reason(target, error)};
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length of 3 keeps the NUL in the set; as a plain C string it would end before it.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The background writer: a queue of writes done in order by one thread, and the outcomes it finished.
struct Files::Writer {
  struct Job {
    std::string name;
    fs::path target;
    std::string bytes;
    WriteDone done;
  };
  struct Outcome {
    WriteResult result;
    WriteDone done;
  };

  // Guards the fields below except documentsDir and thread, which startWriter() sets up before
  // anything runs concurrently.
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Job> jobs;
  // True while a job has left the queue but is not finished. Without it an empty queue would look
  // like completed work.
  bool busy = false;
  bool stopping = false;
  std::vector<Outcome> outcomes;
  // The newest bytes of each file with writes queued or in progress, and how many there are.
  std::map<std::string, std::pair<std::string, int>, std::less<>> pending;
  FileSinkFactory open;
  fs::path documentsDir;
  std::thread thread;

  void run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      // The wait ends on a job or on stopping, so an empty queue here means stopping. Jobs still
      // queued at that moment are written first.
      if (jobs.empty()) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      busy = true;
      // Copied under the lock, because setSinkFactory() may replace it during the write, which
      // runs unlocked so that callers can queue more without waiting for the disk.
      const FileSinkFactory sink = open;
      lock.unlock();
      WriteResult result = writeInto(documentsDir, job.target, job.bytes, sink);
      lock.lock();
      busy = false;
      // Each finished write, failed or not, lowers the count. With two writes of one file queued,
      // the first leaves 1 and the newest bytes stay readable; the second removes the entry.
      if (const auto it = pending.find(job.name); it != pending.end() && --it->second.second == 0)
        pending.erase(it);
      outcomes.push_back({std::move(result), std::move(job.done)});
      idle.notify_all();
    }
  }

  // Shared by the inline path and the writer thread, so it takes everything as arguments and
  // touches no Files state. A folder that already exists is no error.
  static WriteResult writeInto(const fs::path& folder, const fs::path& target, std::string_view bytes,
                               const FileSinkFactory& open) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {false, reason(folder, ec.value())};
    return writeFileAtomic(target, bytes, open);
  }
};

Files::Files(fs::path resourceDir, fs::path documentsDir)
    : resourceDir_(std::move(resourceDir)),
      documentsDir_(std::move(documentsDir)),
      open_(openFileSink),
      openSource_(openFileSource) {
  removeStaleTemporaries();
}

Files::~Files() {
  if (!writer_) return;
  {
    // Setting the flag under the lock keeps the thread from missing it between testing its
    // condition and going to sleep. The join then lasts until the queue is empty; outcomes not
    // delivered by then are dropped along with their callbacks.
    const std::scoped_lock lock(writer_->mutex);
    writer_->stopping = true;
  }
  writer_->wake.notify_all();
  writer_->thread.join();
}

fs::path Files::documentsPath(std::string_view name) const {
  if (!isPlainFileName(name)) {
    throw ContractError(errors::notADocumentName(name));
  }
  return documentsDir_ / fs::path(std::string(name));
}

fs::path Files::resourcePath(std::string_view relative) const {
  const fs::path rel{std::string(relative)};
  bool escapes = rel.is_absolute() || rel.has_root_path() || relative.find('\0') != std::string_view::npos;
  // Whole path parts are compared, so "a..b/c.png" passes and "a/../c.png" does not. Absolute
  // paths are refused because joining one would discard resourceDir_.
  for (const auto& part : rel) escapes = escapes || part == "..";
  if (escapes) {
    throw ContractError(errors::notAResourcePath(relative));
  }
  return resourceDir_ / rel;
}

std::optional<std::string> Files::readFile(const fs::path& path) const {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  char buffer[16384];
  // The last, short read reports failure but still delivers bytes, hence the gcount() test: 20000
  // bytes arrive as 16384, then 3616, then nothing.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    out.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return out;
}

bool Files::exists(const fs::path& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}

DocumentRead Files::readDocument(std::string_view name) const {
  const fs::path path = documentsPath(name);
  // Until the queue reaches this file the disk holds older bytes, so the pending ones win.
  if (writer_) {
    const std::scoped_lock lock(writer_->mutex);
    if (const auto it = writer_->pending.find(name); it != writer_->pending.end()) {
      return {DocumentRead::Status::Read, it->second.first, {}};
    }
  }
  DocumentRead out;
  // Replaces the whole result, dropping anything read so far, and records the name so that
  // writeDocument() refuses it from then on.
  const auto unreadable = [&](int error) {
    out = {DocumentRead::Status::Unreadable, {}, path.string() + ": " + std::strerror(error)};
    Console::instance().printErrorLine(out.message);
    unreadable_.emplace(name);
    if (!toldCannotRead_) {
      toldCannotRead_ = true;
      notify(FileNotice::CannotRead);
    }
    return out;
  };
  const auto tooLarge = [&] {
    return DocumentRead{DocumentRead::Status::TooLarge,
                        {},
                        path.string() + ": it is larger than " + std::to_string(kMaxDocumentBytes >> 20) +
                            " MB, far above any player file"};
  };
  errno = 0;
  const std::unique_ptr<FileSource> source = openSource_(path);
  if (!source) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return out;  // not there: a first start
    return unreadable(error != 0 ? error : EIO);
  }
  // Spares reading a huge file. The loop checks again, since the size may be unknown or the file
  // may grow; exactly kMaxDocumentBytes is still accepted.
  if (const std::optional<std::size_t> size = source->size(); size && *size > kMaxDocumentBytes) return tooLarge();
  char buffer[16384];
  while (true) {
    errno = 0;
    const ssize_t n = source->read(buffer, sizeof buffer);
    if (n < 0) return unreadable(errno != 0 ? errno : EIO);
    if (n == 0) break;
    out.content.append(buffer, static_cast<std::size_t>(n));
    if (out.content.size() > kMaxDocumentBytes) return tooLarge();
  }
  out.status = DocumentRead::Status::Read;
  return out;
}

WriteResult Files::writeDocument(std::string_view name, std::string_view bytes, WriteDone done) const {
  const fs::path target = documentsPath(name);
  if (unreadable_.contains(name)) {
    // The player was told at the read; writing would replace the progress that could not be read.
    WriteResult held{false, target.string() + ": not written: it could not be read in this run"};
    if (done) done(held);
    return held;
  }
  if (writer_) {
    {
      const std::scoped_lock lock(writer_->mutex);
      // The newest bytes, the count and the job change under one lock, so a reader never finds a
      // queued write without its pending entry.
      auto& [newest, count] = writer_->pending[std::string(name)];
      newest = std::string(bytes);
      ++count;
      writer_->jobs.push_back({std::string(name), target, std::string(bytes), std::move(done)});
    }
    writer_->wake.notify_one();
    // Here ok means only that the write was accepted; the real result comes through `done`.
    return {true, {}, true};
  }
  WriteResult result = Writer::writeInto(documentsDir_, target, bytes, open_);
  tellWritten(result);
  if (done) done(result);
  return result;
}

// Each failure is printed, but a notice goes out only for the first since a success: fail, fail,
// succeed, fail prints three lines and gives two notices.
void Files::tellWritten(const WriteResult& result) const {
  if (result.ok) {
    toldCannotSave_ = false;
    return;
  }
  Console::instance().printErrorLine(result.message);
  if (!toldCannotSave_) {
    toldCannotSave_ = true;
    notify(FileNotice::CannotSave);
  }
}

void Files::notify(FileNotice notice) const {
  if (noticeListener_) {
    noticeListener_(notice);
  } else {
    waitingNotices_.push_back(notice);
  }
}

void Files::setNoticeListener(NoticeListener listener) {
  noticeListener_ = std::move(listener);
  if (!noticeListener_) return;
  // The list is emptied before the calls, so no waiting notice is passed on twice. With an empty
  // listener, notices are kept again.
  for (const FileNotice notice : std::exchange(waitingNotices_, {})) noticeListener_(notice);
}

void Files::startWriter() {
  if (writer_) return;
  writer_ = std::make_unique<Writer>();
  writer_->open = open_;
  writer_->documentsDir = documentsDir_;
  // Started last, so the thread sees the fields above already set without locking.
  writer_->thread = std::thread([w = writer_.get()] { w->run(); });
}

void Files::waitUntilWritten() {
  if (writer_) {
    std::unique_lock lock(writer_->mutex);
    writer_->idle.wait(lock, [this] { return writer_->jobs.empty() && !writer_->busy; });
  }
  // Runs without the lock. Writes that callbacks queue during this step are not waited for.
  deliverOutcomes();
}

void Files::deliverOutcomes() {
  if (!writer_) return;
  std::vector<Writer::Outcome> finished;
  {
    const std::scoped_lock lock(writer_->mutex);
    // Taken out in one swap so that the callbacks run unlocked; one that calls writeDocument()
    // would otherwise deadlock on this mutex.
    finished.swap(writer_->outcomes);
  }
  for (const Writer::Outcome& outcome : finished) {
    tellWritten(outcome.result);
    if (outcome.done) outcome.done(outcome.result);
  }
}

bool Files::outcomesPending() const {
  if (!writer_) return false;
  const std::scoped_lock lock(writer_->mutex);
  // A job is queued, in progress or finished but untold, and it passes between these states under
  // the lock, so none slips through unseen.
  return writer_->busy || !writer_->jobs.empty() || !writer_->outcomes.empty();
}

std::optional<std::string> Files::moveDocumentAside(std::string_view name) const {
  const fs::path from = documentsPath(name);
  for (int n = 1; n <= 1000; ++n) {
    const std::string aside = std::string(name) + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    const fs::path to = documentsDir_ / aside;
    // A hard link fails on a name that exists, so an earlier copy is never replaced.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return std::nullopt;
    // A file system without hard links: rename, onto a free name only.
    std::error_code ec;
    // A rename would replace an existing file, so the name is checked first; links count as taken
    // too.
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    fs::rename(from, to, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

int Files::removeStaleTemporaries() const {
  std::error_code ec;
  fs::directory_iterator it(documentsDir_, ec);
  if (ec) return 0;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    const std::optional<long> owner = temporaryOwner(entry.path().filename().string());
    if (!owner || !entry.is_regular_file(ec)) continue;
    // Signal 0 sends nothing and only tests whether the process exists. Just ESRCH counts as gone:
    // a permission error means it is running under another user. This process's own files are
    // never treated as orphaned by this test.
    const bool ownerGone =
        *owner != ::getpid() && (*owner <= 0 || (::kill(static_cast<pid_t>(*owner), 0) != 0 && errno == ESRCH));
    const auto written = entry.last_write_time(ec);
    // Age catches files whose process id now belongs to an unrelated process. A time that cannot
    // be read does not count as old.
    const bool old = !ec && now - written > std::chrono::hours(1);
    if ((ownerGone || old) && fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

void Files::setSinkFactory(FileSinkFactory open) {
  // An empty function restores the real sink. With the writer running, jobs not yet begun use the
  // new factory.
  open_ = open ? std::move(open) : FileSinkFactory(openFileSink);
  if (writer_) {
    const std::scoped_lock lock(writer_->mutex);
    writer_->open = open_;
  }
}

void Files::setSourceFactory(FileSourceFactory open) {
  openSource_ = open ? std::move(open) : FileSourceFactory(openFileSource);
}

}  // namespace platform
