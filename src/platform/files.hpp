#pragma once
// The platform's two folders and the one way player files are written.
//
// The resource folder holds what the game ships (read only); the documents folder holds the player's files.
// A documents file is named by a plain file name: a name that could reach outside the folder (empty, ".",
// "..", a separator, an absolute path, a NUL) is a contract error, so no outside text can pick the path.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One file being written. Each call reports whether it fully succeeded; write() writes all of `bytes` or
// fails. The sink closes itself on destruction when close() was not called.
class FileSink {
 public:
  virtual ~FileSink() = default;
  virtual bool write(std::string_view bytes) = 0;
  virtual bool flush() = 0;
  virtual bool sync() = 0;  // the data is on the storage device
  virtual bool close() = 0;
};

// Creates `path` exclusively (fails when it exists) for writing, mode 0644 less the umask; nullptr on failure
// (errno says why). The real file sink.
std::unique_ptr<FileSink> openFileSink(const std::filesystem::path& path);

// Opens the temporary file of an atomic write; tests pass one that fails at a chosen step.
using FileSinkFactory = std::function<std::unique_ptr<FileSink>(const std::filesystem::path&)>;

// One file being read. read() gives up to `size` bytes, 0 at the end, -1 on an error (errno says which).
class FileSource {
 public:
  virtual ~FileSource() = default;
  virtual ssize_t read(char* buffer, std::size_t size) = 0;
  // The file's size as it stands, or nothing when the system does not say.
  virtual std::optional<std::size_t> size() = 0;
};

// Opens `path` for reading; nullptr on failure (errno says why: ENOENT is a file that is not there). The
// real file source.
std::unique_ptr<FileSource> openFileSource(const std::filesystem::path& path);

// Opens a player file for reading; tests pass one that fails at a chosen step.
using FileSourceFactory = std::function<std::unique_ptr<FileSource>(const std::filesystem::path&)>;

// The outcome of a write: ok, or not and the system's reason, "<path>: <message>". `queued`: handed to the
// background writer, whose outcome is told later (see Files).
struct WriteResult {
  bool ok = false;
  std::string message;
  bool queued = false;
  explicit operator bool() const { return ok; }
};

// What reading a player file gave. Missing is a first start; Unreadable (it exists but cannot be opened or
// read) and TooLarge (over Files::kMaxDocumentBytes, not read whole) carry "<path>: <reason>" in `message`.
struct DocumentRead {
  enum class Status { Read, Missing, Unreadable, TooLarge };
  Status status = Status::Missing;
  std::string content;
  std::string message;
  // The content when the file was read; nothing otherwise.
  [[nodiscard]] std::optional<std::string> text() const {
    return status == Status::Read ? std::optional<std::string>(content) : std::nullopt;
  }
};

// What the player is told about their files.
enum class FileNotice { CannotRead, CannotSave };

// Replaces `target` as a whole: writes a temporary file in the same folder (every write checked), flushes,
// syncs and closes it, gives it the permissions of the file it replaces, then renames it over `target`. On
// any failure removes the temporary file and leaves the old `target` untouched. The folder must exist.
// The temporary file is named "." + the target's name (no second dot when the name starts with one) +
// ".tmp-<process id>-<n>".
WriteResult writeFileAtomic(const std::filesystem::path& target, std::string_view bytes);
WriteResult writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                            const FileSinkFactory& open);

// Whether `name` is a plain file name that stays inside a folder.
bool isPlainFileName(std::string_view name);

// The one reader and writer of the player's files, which it names by plain file name inside the documents
// folder. It creates that folder when a first file is written.
//
// Failures are told here, so that every reader and writer tells them alike: a player file that exists but
// cannot be read prints "<path>: <reason>" on the error console, is never written in this run, and gives the
// player one CannotRead notice per run; a failed write prints its reason on the error console and gives one
// CannotSave notice, given again only after a later write succeeded. Notices go to the notice listener, on the
// frame thread; those given before a listener is set wait for it.
//
// Writes run inline (in the call) until startWriter(); from then on a background thread writes them in order,
// one file at a time, and the frame thread only hands over the bytes. The writer's outcomes are told, and the
// writes' `done` callbacks called, on the frame thread by deliverOutcomes(). A read of a file with a write
// still pending gives the newest bytes handed over.
class Files final {
 public:
  // Player files are a few kilobytes; one larger than this is not read but treated as damaged.
  static constexpr std::size_t kMaxDocumentBytes = std::size_t{4} << 20;

  using WriteDone = std::function<void(const WriteResult&)>;
  using NoticeListener = std::function<void(FileNotice)>;

  // Removes the temporary files that interrupted writes of an earlier run left in the documents folder.
  Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);
  // Finishes every write handed over, then ends the writer.
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  [[nodiscard]] const std::filesystem::path& resourceDir() const { return resourceDir_; }
  [[nodiscard]] const std::filesystem::path& documentsDir() const { return documentsDir_; }

  // The path of a player file; ContractError unless `name` is a plain file name.
  [[nodiscard]] std::filesystem::path documentsPath(std::string_view name) const;
  // The path of a shipped file given relative to the resource root ("graphics/bg.png"); ContractError for an
  // absolute path or one with a ".." segment.
  [[nodiscard]] std::filesystem::path resourcePath(std::string_view relative) const;

  // The whole file; nullopt when it cannot be opened or read.
  [[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path) const;
  [[nodiscard]] bool exists(const std::filesystem::path& path) const;

  // The whole player file `name`, or why not. An unreadable file is told (see above).
  [[nodiscard]] DocumentRead readDocument(std::string_view name) const;
  // Atomically replaces the player file `name` (see writeFileAtomic), creating the documents folder when it
  // is missing. On failure the old file is intact, the result carries the system's reason and the failure is
  // told. A file that could not be read in this run is not written (the result says so). With the writer
  // started the result is `queued` and the outcome reaches `done` later; inline, `done` is called before the
  // return.
  WriteResult writeDocument(std::string_view name, std::string_view bytes, WriteDone done = {}) const;
  // Moves a damaged player file aside, beside itself, under the first of "<name>.damaged",
  // "<name>.damaged-2", ... that no earlier copy holds; the name it got, or nothing when it could not move.
  std::optional<std::string> moveDocumentAside(std::string_view name) const;
  // Removes the temporary files of player files whose write was interrupted (their process is gone, or they
  // are older than an hour); the number removed.
  int removeStaleTemporaries() const;

  // Opens the temporary file of every later write; tests pass one that fails at a chosen step. Set it before
  // startWriter().
  void setSinkFactory(FileSinkFactory open);
  // Opens every later read of a player file; tests pass one that fails.
  void setSourceFactory(FileSourceFactory open);

  // Receives the notices from now on; those given earlier are passed to it at once.
  void setNoticeListener(NoticeListener listener);

  // Moves the writes to a background thread from now on.
  void startWriter();
  // Blocks until every write handed over so far is on disk, then delivers the outcomes.
  void waitUntilWritten();
  // Tells the writer's finished outcomes and calls their `done` callbacks (once per frame).
  void deliverOutcomes();
  // A write handed over has not been told yet (deliverOutcomes() has more to do, now or later).
  [[nodiscard]] bool outcomesPending() const;

 private:
  struct Writer;

  void tellWritten(const WriteResult& result) const;
  void notify(FileNotice notice) const;

  std::filesystem::path resourceDir_;
  std::filesystem::path documentsDir_;
  FileSinkFactory open_;
  FileSourceFactory openSource_;
  // Notice state, touched on the frame thread only.
  mutable std::set<std::string, std::less<>> unreadable_;
  mutable bool toldCannotRead_ = false;
  mutable bool toldCannotSave_ = false;
  mutable std::vector<FileNotice> waitingNotices_;
  NoticeListener noticeListener_;
  std::unique_ptr<Writer> writer_;
};

}  // namespace platform
