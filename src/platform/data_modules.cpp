/*
 * Turns dotted module names into JSON files below the resource directory and keeps the parsed
 * values in a cache. Lookups meet in tryLoad(), which checks the cache, then the name, the file,
 * the nesting depth and the syntax; require() turns its failure into an exception and exists()
 * into false. Failures are not cached, so a later call tries the file again.
 */
#include "platform/data_modules.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '@' ||
         c == '-';
}

}  // namespace

// Counts brackets outside strings without checking syntax: [{"a":"["}] gives 2, as the bracket
// inside the string is skipped.
std::size_t jsonNestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The guard on the closing branch below keeps a stray closer from wrapping the unsigned
      // depth.
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

bool jsonNestingWithin(std::string_view text, std::size_t limit) { return jsonNestingDepth(text) <= limit; }

DataModules::DataModules(fs::path resourceDir) : resourceDir_(std::move(resourceDir)) {}

bool DataModules::isValidName(std::string_view name) {
  if (name.empty()) return false;
  // True at the start and after each dot, which rejects ".a", "a..b" and "a.". Slashes are not
  // name characters, so a valid name cannot climb out of the resource directory.
  bool segmentEmpty = true;
  for (const char c : name) {
    if (c == '.') {
      if (segmentEmpty) return false;
      segmentEmpty = true;
    } else if (isNameChar(c)) {
      segmentEmpty = false;
    } else {
      return false;
    }
  }
  return !segmentEmpty;
}

// "ui.menu" becomes ui/menu.json. Expects a name that passed isValidName().
fs::path DataModules::relativePathOf(std::string_view name) {
  fs::path path;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = name.find('.', start);
    if (dot == std::string_view::npos) {
      path /= std::string(name.substr(start)) + ".json";
      return path;
    }
    path /= std::string(name.substr(start, dot - start));
    start = dot + 1;
  }
}

const nlohmann::json* DataModules::tryLoad(const std::string& name, std::string* error) const {
  if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
  const auto fail = [error](std::string reason) -> const nlohmann::json* {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  if (!isValidName(name)) return fail(errors::invalidModuleName(name));

  std::error_code ec;
  const fs::path file = resourceDir_ / relativePathOf(name);
  // The error_code overload does not throw; a file system error reads as a module not found.
  if (!fs::is_regular_file(file, ec)) return fail(errors::moduleNotFound(name, fileOf(name)));
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) return fail(errors::moduleUnreadable(name, fileOf(name)));
  const std::string content = std::move(text).str();
  // Measured on the raw text, so a file nested too deeply never reaches the parser.
  if (!jsonNestingWithin(content, kMaxModuleDepth)) {
    return fail(errors::moduleMalformed(name, fileOf(name), errors::moduleTooDeep(kMaxModuleDepth)));
  }
  try {
    auto [it, inserted] = cache_.emplace(name, nlohmann::json::parse(content));
    return &it->second;
  } catch (const nlohmann::json::exception& e) {
    return fail(errors::moduleMalformed(name, fileOf(name), e.what()));
  }
}

const nlohmann::json& DataModules::require(const std::string& name) const {
  std::string error;
  if (const nlohmann::json* module = tryLoad(name, &error)) return *module;
  throw ContractError(error);
}

std::string DataModules::fileOf(std::string_view name) const {
  return (resourceDir_ / relativePathOf(name)).generic_string();
}

// Loads and caches the module as a side effect; a malformed file counts as absent.
bool DataModules::exists(const std::string& name) const { return tryLoad(name) != nullptr; }

void DataModules::put(const std::string& name, nlohmann::json value) {
  if (!isValidName(name)) throw ContractError(errors::invalidModuleName(name));
  // Replaces any cached value, and since tryLoad() asks the cache first, it takes precedence over
  // a file of that name.
  cache_[name] = std::move(value);
}

}  // namespace platform
