/*
 * Turns parsed chunks into positioned lines in one pass. buildTextLayout decides where lines end,
 * while LineBuilder places objects side by side, aligns each closed line and moves the cursor down
 * by its height. The chunks stay alive for the whole pass, because the formats used to close lines
 * are reached through them.
 */
#include "vandrel/ui/HTMLTextLayoutFactory.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/rect.hpp"
#include "platform/text.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/ui/TextChunkParser.hpp"
#include "vandrel/ui/TextLayoutGeometry.hpp"
#include "vandrel/util/StringUtil.hpp"

namespace vandrel::ui {

namespace {

// One call's lines: the line in progress, the cursor and the result they go into. The line's bounds are kept
// as objects join it, so a line of many runs costs linear time.
class LineBuilder final {
 public:
  LineBuilder(double width, double height, std::shared_ptr<platform::Group> result)
      : width_(width), height_(height), result_(std::move(result)), line_(platform::Group::create()) {}

  [[nodiscard]] double lineWidth() const { return bounds_ ? bounds_->width() : 0; }

  void add(const std::shared_ptr<platform::DisplayObject>& object, const TextFormat& format) {
    const auto before = TextLayoutGeometry::boundsInParent(*object);
    // The line's current width serves as the x of the next object, so objects stand edge to edge
    // from 0; the object's own top is kept.
    TextLayoutGeometry::moveTopLeftTo(*object, lineWidth(), before ? before->yMin : object->y());
    line_->insert(object);
    const auto placed = TextLayoutGeometry::boundsInParent(*object);
    // An object without bounds joins the line but adds neither width nor height.
    if (!placed) return;
    if (!bounds_) {
      bounds_ = placed;
    } else {
      bounds_->xMin = std::min(bounds_->xMin, placed->xMin);
      bounds_->yMin = std::min(bounds_->yMin, placed->yMin);
      bounds_->xMax = std::max(bounds_->xMax, placed->xMax);
      bounds_->yMax = std::max(bounds_->yMax, placed->yMax);
    }
    // The link area covers just this object and is left out of the line's bounds, so it cannot
    // change the wrapping.
    if (format.url) line_->insert(TextLayoutGeometry::linkArea(*placed, *format.url));
  }

  void close(const TextFormat& format) {
    const double w = lineWidth();
    double left = 0;
    if (format.align == TextAlign::CENTER) left = (width_ - w) / 2;
    if (format.align == TextAlign::RIGHT) left = width_ - w;
    if (bounds_) {
      // Subtracting the minimum puts the visible edge of the content, rather than the group's
      // origin, at the wanted place.
      line_->setX(left - bounds_->xMin);
      line_->setY(cursor_ - bounds_->yMin);
      cursor_ += bounds_->height();
    } else {
      // A line with no bounds does not move the cursor, so it takes up no height.
      line_->setX(left);
      line_->setY(cursor_);
    }
    // Once a line falls below the height, every later one does too: the cursor only grows.
    if (height_ <= 0 || cursor_ <= height_) result_->insert(line_);
    line_ = platform::Group::create();
    bounds_.reset();
  }

 private:
  double width_;
  double height_;
  std::shared_ptr<platform::Group> result_;
  std::shared_ptr<platform::Group> line_;
  std::optional<platform::Bounds> bounds_;  // of the line's objects, in the line's coordinates
  double cursor_ = 0;
};

std::shared_ptr<platform::Text> runObject(const std::string& run, const TextFormat& format) {
  auto object = platform::Text::create(run, 0, 0, format.font, format.size);
  platform::Color color = format.color.toPlatform();
  // Text is drawn opaque whatever alpha the format's colour has.
  color.a = 1;
  object->setTextColor(color);
  return object;
}

std::string imageNameText(const std::optional<std::string>& name) { return name.value_or(""); }

}  // namespace

std::shared_ptr<platform::Group> HTMLTextLayoutFactory::buildTextLayout(double width, double height,
                                                                        std::string_view text,
                                                                        const TextFormat& format,
                                                                        const ImageFactoryPtr& imageFactory) {
  TextChunkParser parser;
  const std::vector<TextChunk> chunks = parser.parseHTMLText(text, format);
  auto result = platform::Group::create();
  // The hidden rectangle has the full size asked for and goes in even when there are no chunks.
  auto spread = platform::Rect::create(0, 0, width, height);
  spread->setVisible(false);
  result->insert(std::move(spread));
  if (chunks.empty()) return result;

  LineBuilder lines(width, height, result);
  const TextFormat* previous = nullptr;
  bool textSinceBreak = false;
  for (const TextChunk& chunk : chunks) {
    const TextFormat& current = *chunk.textFormat;
    // The first chunk has none before it, so its own format stands in.
    const TextFormat& closing = previous ? *previous : current;
    switch (chunk.type) {
      case TextChunkType::NEW_LINE:
        // An empty line keeps the height of a space in the current font.
        if (!textSinceBreak) lines.add(platform::Text::create(" ", 0, 0, current.font, current.size), current);
        lines.close(closing);
        textSinceBreak = false;
        break;
      case TextChunkType::IMAGE: {
        // A skipped picture leaves the line as if it were not there.
        if (!imageFactory) {
          ConsoleOutput::printLine(messages::imageWithoutFactory(imageNameText(chunk.imageName)));
          break;
        }
        auto image = imageFactory->call(chunk.imageName);
        if (!image) {
          ConsoleOutput::printLine(messages::imageFactoryGaveNothing(imageNameText(chunk.imageName)));
          break;
        }
        // Pictures are added without a width check: one that is too wide runs past the edge
        // instead of starting a new line.
        lines.add(image, current);
        textSinceBreak = false;
        break;
      }
      case TextChunkType::TEXT: {
        // Newline characters inside text are dropped, so they do not end a line; NEW_LINE chunks
        // do.
        const std::string plain = StringUtil::remove(chunk.text.value_or(""), "\n").first;
        for (const std::string& run : StringUtil::parse(plain, StringUtil::SeparatorClass::whitespace())) {
          textSinceBreak = true;
          auto object = runObject(run, current);
          // A run that fits exactly stays. With a width of 100 and 80 used, a run of 20 is added,
          // while one of 30 closes the line and opens the next.
          if (lines.lineWidth() + object->width() <= width) {
            lines.add(object, current);
            continue;
          }
          // A run wider than the whole width is not split. On an empty line this close costs no
          // height, and the run then stands on a line where it overhangs.
          lines.close(closing);
          // Only a single space is dropped here; a run of two spaces opens the new line.
          if (run != " ") lines.add(object, current);
        }
        break;
      }
    }
    // Skipped pictures get here too, since their break leaves only the switch, so their format can
    // close the next line.
    previous = &current;
  }
  // The last line has no chunk after it to close it.
  lines.close(*chunks.back().textFormat);
  return result;
}

}  // namespace vandrel::ui
