#pragma once
// The record of one language: its id and display name, both absent after `new`.
#include <optional>
#include <string>

namespace vandrel {

struct Language {
  std::optional<std::string> id;
  std::optional<std::string> name;
  friend bool operator==(const Language&, const Language&) = default;
};

}  // namespace vandrel
