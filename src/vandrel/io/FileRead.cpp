/*
 * Reads a file in binary mode, chunk by chunk, and turns a failed open or read into a message
 * instead of an exception.
 */
#include "vandrel/io/FileRead.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vandrel {

FileRead readWholeFile(const std::filesystem::path& path) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // Cleared so that the message below cannot report an error left by an earlier call.
  errno = 0;
  const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {std::nullopt, path.string() + ": " + std::strerror(errno)};
  std::string content;
  char buffer[16384];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart, and
  // content read so far is dropped.
  if (std::ferror(file.get())) return {std::nullopt, path.string() + ": read error"};
  return {std::move(content), {}};
}

}  // namespace vandrel
