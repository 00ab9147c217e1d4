#pragma once
// The game's one random generator: mt19937 with our own mapping of its raw 32-bit outputs, so a seed gives the
// same draws with every standard library (std::uniform_int_distribution differs between them).
#include <cstdint>
#include <random>

namespace platform {

class Random final {
 public:
  Random() = default;  // the engine's standard default seed, 5489
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  void seed(std::uint32_t seed) { engine_.seed(seed); }
  // Uniform in [1, n]; n < 1 is a contract error.
  int integer(int n);
  // Uniform in [a, b], both included; a > b is a contract error. Unbiased: raw outputs beyond the largest
  // multiple of the range are drawn again.
  int integer(int a, int b);
  // Uniform in [0, 1) with 53 random bits, from two raw outputs.
  double uniform();
  // One raw output of the engine.
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
