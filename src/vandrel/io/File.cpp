/*
 * Answers whether a file or a data module exists for a path; the short overloads pass the current
 * platform's services to those that take them as arguments. File checks first vet the text of the
 * path and only then ask the file system. Module checks turn the path into a dotted name and try
 * to load it.
 */
#include "vandrel/io/File.hpp"

#include "platform/data_modules.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

namespace vandrel::File {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A relative path of plain segments: no root, no "..", no NUL, no empty text.
bool staysInside(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  // The test goes by whole segments: "a..b/c" passes, while "a/../b" is refused although it would
  // end up inside.
  const std::filesystem::path p{std::string(path)};
  if (p.has_root_path()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

bool exists(std::string_view path, Folder folder) { return exists(platform::current().files(), path, folder); }

bool exists(const platform::Files& files, std::string_view path, Folder folder) {
  if (folder == Folder::Documents) {
    // Documents are held to the plain file name rule, resources to staysInside, which lets
    // subfolders through.
    return platform::isPlainFileName(path) && files.exists(files.documentsPath(path));
  }
  return staysInside(path) && files.exists(files.resourcePath(path));
}

std::string moduleNameOf(std::string_view path) {
  // Exactly three letters count as an extension: "ui/menu.lua" gives "ui.menu", but "ui/menu.json"
  // keeps its ending and gives "ui.menu.json".
  if (path.size() >= 4 && path[path.size() - 4] == '.' && isLetter(path[path.size() - 3]) &&
      isLetter(path[path.size() - 2]) && isLetter(path[path.size() - 1])) {
    path.remove_suffix(4);
  }
  std::string name(path);
  for (char& c : name) {
    if (c == '/') c = '.';
  }
  return name;
}

ModuleLookup existsAsModule(std::string_view path) { return existsAsModule(platform::current().data(), path); }

ModuleLookup existsAsModule(const platform::DataModules& modules, std::string_view path) {
  ModuleLookup result;
  result.module = modules.tryLoad(moduleNameOf(path), &result.message);
  result.found = result.module != nullptr;
  return result;
}

std::string removeFileNameExtension(std::string_view name) {
  // The last dot counts even in a folder part or at the front: "a.b/c" gives "a" and ".x" gives an
  // empty text.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::string(name);
  return std::string(name.substr(0, dot));
}

}  // namespace vandrel::File
