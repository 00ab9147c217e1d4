/*
 * Creates the stage with its overlay group already made, as overlay() dereferences it directly.
 */
#include "platform/stage.hpp"

namespace platform {

std::shared_ptr<Stage> Stage::create() { return std::make_shared<Stage>(Token{}); }

Stage::Stage(Token) : overlay_(Group::create()) {}

}  // namespace platform
