// The session file reader: any bytes decode without fault, trailing white space changes nothing, and a record
// written back reads as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SessionLine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const game::SessionDefaults defaults{"jack_russell", "shanghai"};
  game::decodeSessionFile(input, defaults);

  const game::DecodedSession read = game::decodeSessionLine(input, defaults);
  const std::vector<std::string> ids = read.announcedAchievements.value_or(std::vector<std::string>{});
  // Writing rounds numbers to 14 digits once; from then on a round trip changes nothing.
  const std::string line = game::encodeSessionLine(read.record, ids);
  const game::DecodedSession again = game::decodeSessionLine(line, defaults);
  if (game::encodeSessionLine(again.record, again.announcedAchievements.value_or(std::vector<std::string>{})) !=
      line) {
    __builtin_trap();
  }
  const game::DecodedSession fromFile =
      game::decodeSessionFile(game::encodeSessionFile(again.record, ids), defaults);
  if (!(fromFile.record == again.record)) __builtin_trap();
  // A text editor's final line feed changes nothing.
  const std::string saved = game::encodeSessionFile(again.record, ids);
  if (!(game::decodeSessionFile(saved + "\r\n", defaults).record == fromFile.record)) __builtin_trap();
  if (!(game::decodeSessionFile(std::string(input) + " \n", defaults).record ==
        game::decodeSessionFile(input, defaults).record)) {
    __builtin_trap();
  }
  return 0;
}
