#pragma once
// A breach of a program's own contract (a missing argument, an unsupported value, something registered twice).
// Thrown with the exact message the caller's contract names; nothing catches it.
#include <stdexcept>
#include <string>

namespace platform {

class ContractError final : public std::logic_error {
 public:
  explicit ContractError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace platform
