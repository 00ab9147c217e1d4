#pragma once
// Scoped use of SDL subsystems. SDL counts initialisations per subsystem, so every backend holds its own guard
// and the last one to go shuts the subsystem down.
#include <cstdint>
#include <string>

namespace platform {

class SdlSubsystem final {
 public:
  // flags: SDL_INIT_* bits. Throws std::runtime_error with SDL's reason when the subsystem cannot start.
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flags_;
};

// Scoped use of SDL2_ttf (counted by the library like the subsystems).
class TtfSession final {
 public:
  TtfSession();  // throws std::runtime_error when the library cannot start
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
};

// SDL's description of the last failure on this thread.
std::string sdlError();

}  // namespace platform
