#include "generators.hpp"

namespace assetgen {
void generateUi(Context&) {}
}  // namespace assetgen
