/*
 * Wraps text greedily: wrap splits it at line feeds, cuts each piece into words with their tails,
 * and extends a line while its measured width stays within the limit. insertLines turns such lines
 * into text objects. A tail is measured with its word, so trailing blanks count towards the width.
 */
#include "vandrel/ui/TextWrapper.hpp"

#include <algorithm>
#include <utility>

#include "platform/text.hpp"
#include "vandrel/core/NumberText.hpp"

namespace vandrel::ui {

namespace {

bool breaksWord(char c) { return c == '-' || isWhitespace(c); }

}  // namespace

std::vector<TextWrapper::Word> TextWrapper::words(std::string_view line) {
  std::vector<Word> result;
  std::size_t i = 0;
  while (i < line.size() && breaksWord(line[i])) ++i;
  // Each pass starts on a word character and so moves forward. "well-known fact" gives "well" with
  // tail "-", "known" with tail " ", and "fact" with an empty tail.
  while (i < line.size()) {
    const std::size_t start = i;
    while (i < line.size() && !breaksWord(line[i])) ++i;
    const std::size_t tailStart = i;
    while (i < line.size() && breaksWord(line[i])) ++i;
    result.push_back(
        {std::string(line.substr(start, tailStart - start)), std::string(line.substr(tailStart, i - tailStart))});
  }
  return result;
}

std::vector<std::string_view> TextWrapper::textLines(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further line feed find gives npos, which min turns into the text's end; start then
    // passes the size and the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

double TextWrapper::measure(std::string_view text, const std::string& font, double size) {
  return platform::Text(std::string(text), 0, 0, font, size).width();
}

std::vector<std::string> TextWrapper::wrap(std::string_view text, const std::string& font, double size,
                                           double limit) {
  std::vector<std::string> lines;
  for (const std::string_view textLine : textLines(text)) {
    std::string inProgress;
    for (const Word& w : words(textLine)) {
      std::string candidate = inProgress + w.word + w.tail;
      if (measure(candidate, font, size) <= limit) {
        inProgress = std::move(candidate);
        continue;
      }
      lines.push_back(std::move(inProgress));
      // The string was moved from, so its content is unspecified until it is cleared.
      inProgress.clear();
      // Measured without the tail: a word that fits by itself starts the new line even if its tail
      // goes past the limit.
      if (measure(w.word, font, size) <= limit) {
        inProgress = w.word + w.tail;
      } else {
        lines.push_back(w.word);
      }
    }
    lines.push_back(std::move(inProgress));
  }
  return lines;
}

void TextWrapper::insertLines(platform::Group& group, const std::vector<std::string>& lines,
                              const std::string& font, double size, platform::Color color) {
  double top = 0;
  for (const std::string& line : lines) {
    auto object = platform::Text::create(line, 0, top, font, size);
    object->setTextColor(color);
    group.insert(std::move(object));
    // At size 10 the tops are 0, 13 and 26.
    top += kLinePitch * size;
  }
}

}  // namespace vandrel::ui
