#pragma once
// Seconds written as minutes and seconds.
#include <string>
#include <string_view>

namespace vandrel {

class TimeFormatter final {
 public:
  // Whole minutes, the separator and the whole seconds of the remainder (taken non-negative), each with at
  // least two digits: 125 -> "02:05", 6000 -> "100:00". A time that is not a number, or infinite, gives "--"
  // on both sides of the separator.
  static std::string formatMinSec(double seconds, std::string_view separator);
};

}  // namespace vandrel
