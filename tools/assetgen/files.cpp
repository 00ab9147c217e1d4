/*
 * Writes bytes and JSON to disk, both through writeFile, which creates the parent folders first,
 * and builds dotted module names from folder paths.
 */
#include "files.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace fs = std::filesystem;

void makeParent(const fs::path& file) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

void writeFile(const fs::path& file, std::string_view bytes) {
  makeParent(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer before the check, so a failed open, write or final flush ends in
  // the exception.
  out.close();
  if (!out) throw std::runtime_error("assetgen: cannot write " + file.string());
}

void writeJson(const fs::path& file, const nlohmann::json& value) { writeFile(file, value.dump(2) + "\n"); }

void writeJson(const fs::path& file, const nlohmann::ordered_json& value) {
  writeFile(file, value.dump(2) + "\n");
}

std::string dataModuleName(std::string_view folder, std::string_view base, std::string_view suffix) {
  std::string name(folder);
  while (!name.empty() && name.back() == '/') name.pop_back();
  std::replace(name.begin(), name.end(), '/', '.');
  // An empty folder, or one of slashes only, adds no leading dot.
  if (!name.empty()) name += '.';
  name += base;
  name += suffix;
  return name;
}

}  // namespace assetgen
