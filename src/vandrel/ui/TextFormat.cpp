/*
 * Copies a format whole, then gives the copy its own clone of the colour.
 */
#include "vandrel/ui/TextFormat.hpp"

namespace vandrel::ui {

TextFormat TextFormat::clone() const {
  TextFormat copy = *this;
  copy.color = color.clone();
  return copy;
}

}  // namespace vandrel::ui
