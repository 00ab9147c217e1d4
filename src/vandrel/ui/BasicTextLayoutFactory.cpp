#include "vandrel/ui/BasicTextLayoutFactory.hpp"

#include <cmath>

#include "platform/rect.hpp"
#include "platform/text.hpp"
#include "vandrel/ui/TextLayoutGeometry.hpp"
#include "vandrel/ui/TextWrapper.hpp"
#include "vandrel/util/StringUtil.hpp"

namespace vandrel::ui {

std::shared_ptr<platform::Group> BasicTextLayoutFactory::buildTextLayout(double width, double /*height*/,
                                                                         std::string_view text,
                                                                         const TextFormat& format,
                                                                         const ImageFactoryPtr& /*imageFactory*/) {
  std::vector<std::string> lines = TextWrapper::wrap(text, format.font, format.size, width);
  for (std::string& line : lines) line = StringUtil::trim(line);
  platform::Color color = format.color.toPlatform();
  color.a = 1;
  auto linesGroup = platform::Group::create();
  TextWrapper::insertLines(*linesGroup, lines, format.font, format.size, color);
  for (const auto& object : linesGroup->children()) {
    const double w = object->width();
    double left = 0;
    if (format.align == TextAlign::CENTER) left = std::floor(width / 2 + 0.5) - w / 2;
    if (format.align == TextAlign::RIGHT) left = width - w;
    const auto bounds = TextLayoutGeometry::boundsInParent(*object);
    TextLayoutGeometry::moveTopLeftTo(*object, left, bounds ? bounds->yMin : 0);
  }
  if (const auto bounds = linesGroup->localBounds()) linesGroup->setY(-bounds->yMin);

  auto result = platform::Group::create();
  auto spread = platform::Rect::create(0, 0, width, linesGroup->height());
  spread->setVisible(false);
  result->insert(std::move(spread));
  result->insert(linesGroup);
  if (format.url) {
    if (const auto area = TextLayoutGeometry::boundsInParent(*linesGroup)) {
      result->insert(TextLayoutGeometry::linkArea(*area, *format.url));
    }
  }
  return result;
}

}  // namespace vandrel::ui
