#pragma once
// Reading a whole file, with the reason when it cannot be read.
#include <filesystem>
#include <optional>
#include <string>

namespace vandrel {

struct FileRead {
  std::optional<std::string> content;  // nothing when the file cannot be opened or read
  std::string message;                 // the reason, "<path>: <system message>"
};

FileRead readWholeFile(const std::filesystem::path& path);

}  // namespace vandrel
