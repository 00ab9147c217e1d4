/*
 * Checks the text form: whole numbers carry no decimals, fractions do.
 */
#include <gtest/gtest.h>

#include "utils/geom/Rectangle.hpp"

namespace game {
namespace {

TEST(Rectangle, Text) { EXPECT_EQ((Rectangle{-15, 5, 38, 18.5}).toString(), "x=-15, y=5, width=38, height=18.5"); }

}  // namespace
}  // namespace game
