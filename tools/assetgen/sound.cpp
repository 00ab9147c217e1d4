#include "generators.hpp"

namespace assetgen {
void generateSounds(Context&) {}
}  // namespace assetgen
