#pragma once
// The platform's two folders and the one way player files are written.
//
// The resource folder holds what the game ships (read only); the documents folder holds the player's files.
// A documents file is named by a plain file name: a name that could reach outside the folder (empty, ".",
// "..", a separator, an absolute path, a NUL) is a contract error, so no outside text can pick the path.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// The outcome of a write: ok, or not and the system's reason, "<path>: <message>".
struct WriteResult {
  bool ok = false;
  std::string message;
  explicit operator bool() const { return ok; }
};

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
class Files final {
 public:
  // Removes the temporary files that interrupted writes of an earlier run left in the documents folder.
  Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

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

  // The whole player file `name`; nullopt when there is none or it cannot be read.
  [[nodiscard]] std::optional<std::string> readDocument(std::string_view name) const;
  // Atomically replaces the player file `name` (see writeFileAtomic), creating the documents folder when it
  // is missing. On failure the old file is intact and the result carries the system's reason.
  WriteResult writeDocument(std::string_view name, std::string_view bytes) const;
  // Moves a damaged player file aside, beside itself, under the first of "<name>.damaged",
  // "<name>.damaged-2", ... that no earlier copy holds; the name it got, or nothing when it could not move.
  std::optional<std::string> moveDocumentAside(std::string_view name) const;
  // Removes the temporary files of player files whose write was interrupted (their process is gone, or they
  // are older than an hour); the number removed.
  int removeStaleTemporaries() const;

  // Opens the temporary file of every later write; tests pass one that fails at a chosen step.
  void setSinkFactory(FileSinkFactory open);

 private:
  std::filesystem::path resourceDir_;
  std::filesystem::path documentsDir_;
  FileSinkFactory open_;
};

}  // namespace platform
