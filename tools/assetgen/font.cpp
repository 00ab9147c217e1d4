#include "generators.hpp"

namespace assetgen {
void installFont(Context&) {}
}  // namespace assetgen
