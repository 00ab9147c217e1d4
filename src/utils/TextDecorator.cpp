/*
 * Moves a text into a new group and adds 1-unit-high rectangles as its lines, sized from the
 * text's measured width and height.
 */
#include "utils/TextDecorator.hpp"

namespace game::TextDecorator {

namespace {

std::shared_ptr<platform::Rect> line(double x1, double x2, double y, const platform::Color& color) {
  // y is the middle of the line, so the rectangle starts half a unit before it.
  auto rect = platform::Rect::create(x1, y - 0.5, x2 - x1, 1);
  rect->setFillColor(color);
  return rect;
}

}  // namespace

std::shared_ptr<DecoratedText> decorate(std::shared_ptr<platform::Text> text, bool underline, bool overline,
                                        std::vector<int>* color) {
  if (!text) return nullptr;
  std::vector<int> white = {255, 255, 255, 255};
  // Four components are needed for the indexing below; further ones are ignored.
  std::vector<int>& rgba = color ? *color : white;
  while (rgba.size() < 4) rgba.push_back(255);
  const platform::Color c{static_cast<float>(rgba[0]) / 255, static_cast<float>(rgba[1]) / 255,
                          static_cast<float>(rgba[2]) / 255, static_cast<float>(rgba[3]) / 255};
  auto group = std::make_shared<DecoratedText>();
  group->text = text;
  group->insert(text);
  // The text's former position is lost; the caller places the group instead.
  text->setX(0);
  text->setY(0);
  const double w = text->width();
  const double h = text->height();
  if (underline) {
    // For a text 40 wide and 12 high the line runs from x -20 to 20 at y 5.
    group->underline = line(-w / 2, w / 2, h / 2 - 1, c);
    group->insert(group->underline);
  }
  if (overline) {
    group->overline = line(-w / 2, w / 2, 0, c);
    group->insert(group->overline);
  }
  return group;
}

}  // namespace game::TextDecorator
