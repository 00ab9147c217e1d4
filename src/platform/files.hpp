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

// Creates `path` exclusively (fails when it exists) for writing; nullptr on failure. The real file sink.
std::unique_ptr<FileSink> openFileSink(const std::filesystem::path& path);

// Opens the temporary file of an atomic write; tests pass one that fails at a chosen step.
using FileSinkFactory = std::function<std::unique_ptr<FileSink>(const std::filesystem::path&)>;

// Replaces `target` as a whole: writes a temporary file in the same folder (every write checked), flushes,
// syncs and closes it, then renames it over `target`. On any failure returns false, removes the temporary
// file and leaves the old `target` untouched. The folder must exist.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes);
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes, const FileSinkFactory& open);

// Whether `name` is a plain file name that stays inside a folder.
bool isPlainFileName(std::string_view name);

class Files final {
 public:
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

  // Atomically replaces the player file `name` (see writeFileAtomic), creating the documents folder when it
  // is missing. False when the file could not be written; the old file is then intact.
  bool writeDocument(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path resourceDir_;
  std::filesystem::path documentsDir_;
};

}  // namespace platform
