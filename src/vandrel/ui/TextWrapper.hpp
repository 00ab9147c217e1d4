#pragma once
// Word wrapping of plain text, shared by the plain layout and the wrapped text. Each candidate line is measured
// as it would be drawn, in the running platform's text metrics.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/group.hpp"
#include "platform/types.hpp"

namespace vandrel::ui {

class TextWrapper final {
 public:
  // A maximal run of characters that are neither whitespace nor "-", and the run of whitespace and "-" after
  // it (its tail, possibly empty).
  struct Word {
    std::string word;
    std::string tail;
    friend bool operator==(const Word&, const Word&) = default;
  };

  // Consecutive lines stand this many font sizes apart, top to top.
  static constexpr double kLinePitch = 1.3;

  // The words of one text line; whitespace and "-" at its start belong to no word and are dropped.
  static std::vector<Word> words(std::string_view line);
  // The maximal runs of characters other than the line feed; empty text lines are skipped.
  static std::vector<std::string_view> textLines(std::string_view text);
  // The drawn width of the text in the font and size.
  static double measure(std::string_view text, const std::string& font, double size);
  // The lines the text wraps into at the width limit, untrimmed, top to bottom. A word wider than the limit
  // stands on a line of its own (overflowing it); an empty text gives no lines.
  static std::vector<std::string> wrap(std::string_view text, const std::string& font, double size, double limit);
  // Inserts one text object per line into `group`, in the font, size and colour, each top kLinePitch × size
  // below the one before, the first at 0, their left edges at 0.
  static void insertLines(platform::Group& group, const std::vector<std::string>& lines, const std::string& font,
                          double size, platform::Color color);
};

}  // namespace vandrel::ui
