#include "platform/random.hpp"

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

int Random::integer(int n) {
  if (n < 1) throw ContractError(errors::kEmptyRange1N);
  return integer(1, n);
}

int Random::integer(int a, int b) {
  if (a > b) throw ContractError(errors::kEmptyRangeAB);
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;  // 1 .. 2^32
  constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
  // Largest multiple of the range that fits the 32-bit outputs; draws at or above it would favour low values.
  const std::uint64_t limit = kOutputs - kOutputs % range;
  std::uint64_t raw = next();
  while (raw >= limit) raw = next();
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(raw % range));
}

double Random::uniform() {
  // 27 + 26 bits, as in the generator's reference implementation (genrand_res53).
  const std::uint32_t hi = next() >> 5;
  const std::uint32_t lo = next() >> 6;
  return (hi * 67108864.0 + lo) * (1.0 / 9007199254740992.0);
}

}  // namespace platform
