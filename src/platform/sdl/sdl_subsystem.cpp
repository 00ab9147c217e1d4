/*
 * Ties SDL and SDL_ttf start and stop to object lifetime, with failed starts thrown as exceptions.
 */
#include "platform/sdl/sdl_subsystem.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  // After this throw the destructor never runs, so a failed start gets no quit.
  if (SDL_InitSubSystem(flags) != 0) throw std::runtime_error("SDL_InitSubSystem failed: " + sdlError());
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

TtfSession::TtfSession() {
  if (TTF_Init() != 0) throw std::runtime_error("TTF_Init failed: " + sdlError());
}

TtfSession::~TtfSession() { TTF_Quit(); }

std::string sdlError() {
  const char* e = SDL_GetError();
  return e != nullptr ? e : "";
}

}  // namespace platform
