#include "platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/contract_error.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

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
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (n == 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  bool flush() override { return fd_ >= 0; }  // unbuffered: every write went straight to the descriptor
  bool sync() override { return fd_ >= 0 && ::fsync(fd_) == 0; }
  bool close() override {
    if (fd_ < 0) return false;
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Makes the rename itself durable; a folder that cannot be synced does not undo a finished replacement.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path temporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

}  // namespace

std::unique_ptr<FileSink> openFileSink(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixFileSink>(fd);
}

bool writeFileAtomic(const fs::path& target, std::string_view bytes) {
  return writeFileAtomic(target, bytes, openFileSink);
}

bool writeFileAtomic(const fs::path& target, std::string_view bytes, const FileSinkFactory& open) {
  if (target.filename().empty()) return false;
  // A stale temporary of a crashed run may hold the name; a few fresh names get past it.
  fs::path temp;
  std::unique_ptr<FileSink> sink;
  for (int attempt = 0; attempt < 8 && !sink; ++attempt) {
    temp = temporaryPathFor(target);
    sink = open(temp);
    std::error_code ec;
    if (!sink && !fs::exists(fs::symlink_status(temp, ec))) return false;
  }
  if (!sink) return false;

  const bool written = sink->write(bytes) && sink->flush() && sink->sync();
  const bool closed = sink->close();
  sink.reset();
  std::error_code ec;
  if (written && closed) {
    fs::rename(temp, target, ec);
    if (!ec) {
      syncFolder(target.parent_path());
      return true;
    }
  }
  fs::remove(temp, ec);
  return false;
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

Files::Files(fs::path resourceDir, fs::path documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {}

fs::path Files::documentsPath(std::string_view name) const {
  if (!isPlainFileName(name)) {
    throw ContractError("Files: \"" + std::string(name) + "\" is not a plain file name in the documents folder");
  }
  return documentsDir_ / fs::path(std::string(name));
}

fs::path Files::resourcePath(std::string_view relative) const {
  const fs::path rel{std::string(relative)};
  bool escapes = rel.is_absolute() || rel.has_root_path() || relative.find('\0') != std::string_view::npos;
  for (const auto& part : rel) escapes = escapes || part == "..";
  if (escapes) {
    throw ContractError("Files: \"" + std::string(relative) + "\" is not a path inside the resource folder");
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

bool Files::writeDocument(std::string_view name, std::string_view bytes) const {
  const fs::path target = documentsPath(name);
  std::error_code ec;
  fs::create_directories(documentsDir_, ec);
  if (ec) return false;
  return writeFileAtomic(target, bytes);
}

}  // namespace platform
