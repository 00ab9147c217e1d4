/*
 * Lays a partial definition over a label field by field: a present value wins, even 0 or an empty
 * string, and an absent one leaves the field alone.
 */
#include "vandrel/ui/TextObject.hpp"

namespace vandrel::ui {

void TextObject::initFrom(const Fields* f) {
  if (f == nullptr) return;
  if (f->text) text = *f->text;
  if (f->size) size = *f->size;
  if (f->font) font = *f->font;
  if (f->r) r = *f->r;
  if (f->g) g = *f->g;
  if (f->b) b = *f->b;
  if (f->align) align = *f->align;
  if (f->verticalAlign) verticalAlign = *f->verticalAlign;
  if (f->x) x = *f->x;
  if (f->y) y = *f->y;
}

}  // namespace vandrel::ui
