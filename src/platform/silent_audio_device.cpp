/*
 * Gives each existing file a fresh id, ignoring the sound's name.
 */
#include "platform/silent_audio_device.hpp"

#include <system_error>

namespace platform {

std::optional<AudioDevice::SoundId> SilentAudioDevice::load(const std::string&,
                                                            const std::filesystem::path& file) {
  // Passing an error code makes a failed lookup count as a missing file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return nextId_++;
}

std::unique_ptr<AudioDevice> makeSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

}  // namespace platform
