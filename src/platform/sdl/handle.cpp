/*
 * Turns the failure of an SDL call into an exception that carries SDL's reason.
 */
#include "platform/sdl/handle.h"

#include <SDL.h>

#include <stdexcept>

namespace nightlatch {

void failTo(const std::string& attempt) {
  throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

}  // namespace nightlatch
