#pragma once
// File and module helpers.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Files;
class DataModules;
}  // namespace platform

namespace vandrel {

struct ModuleLookup {
  bool found = false;
  const nlohmann::json* module = nullptr;  // owned by the data-module registry
  std::string message;                     // why it could not be loaded
};

namespace File {

enum class Folder { Resources, Documents };

// Whether the file is in the folder. A path that could leave the folder is never there.
bool exists(std::string_view path, Folder folder = Folder::Resources);
bool exists(const platform::Files& files, std::string_view path, Folder folder = Folder::Resources);

// Loads the data module a path names: a script extension (a dot and three letters) is cut off and every "/"
// becomes "."; never raises.
ModuleLookup existsAsModule(std::string_view path);
ModuleLookup existsAsModule(const platform::DataModules& modules, std::string_view path);
// The dotted module name `existsAsModule` loads for a path.
std::string moduleNameOf(std::string_view path);

// The name cut before its last ".", wherever that stands; a name without "." unchanged.
std::string removeFileNameExtension(std::string_view name);

}  // namespace File

}  // namespace vandrel
