#pragma once
// Files the generator writes besides pictures: bytes and JSON, deterministic, parent folders created.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace assetgen {

// Writes JSON with sorted keys (nlohmann::json orders object keys), two-space indent, trailing newline.
void writeJson(const std::filesystem::path& file, const nlohmann::json& value);
// Writes JSON keeping the given key order.
void writeJson(const std::filesystem::path& file, const nlohmann::ordered_json& value);
// Creates the folders above `file`.
void makeParent(const std::filesystem::path& file);
// Writes bytes, creating parent folders; throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// "graphics/dogAnimation/", "ss_boxer", "@2" -> "graphics.dogAnimation.ss_boxer@2"
std::string dataModuleName(std::string_view folder, std::string_view base, std::string_view suffix);

}  // namespace assetgen
