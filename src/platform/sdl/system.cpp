/*
 * Finds the app's folders through SDL and reports trouble to the user. Missing baked data is
 * thrown as an error, whereas a save folder that cannot be made is logged and returned as none.
 */
#include "platform/sdl/system.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "platform/sdl/handle.h"

namespace nightlatch {
namespace {

std::filesystem::path takePath(char* path, const std::string& attempt) {
  // SDL's string must be freed by its caller. The temporary owner lives until the return statement
  // ends, when the path already has its own copy.
  return own(
             path, +[](char* text) { SDL_free(text); }, attempt)
      .get();
}

}  // namespace

std::filesystem::path bakedFolder() {
  const std::filesystem::path home = takePath(SDL_GetBasePath(), "find the executable");
  // From /opt/app/bin/, the second place leads to /opt/app/share/nightlatch.
  for (const char* place : {"share/nightlatch", "../share/nightlatch"}) {
    if (is_directory(home / place)) return canonical(home / place);
  }
  throw std::runtime_error("cannot find share/nightlatch near " + home.string());
}

std::optional<std::filesystem::path> saveFolder() {
  try {
    return takePath(SDL_GetPrefPath("", "nightlatch"), "make the folder for saved games");
  } catch (const std::runtime_error& error) {
    logLine(error.what());
    return std::nullopt;
  }
}

void logLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void showFatalError(const std::string& message) {
  // Logged first, since the box blocks and may fail to appear.
  logLine(message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kAppTitle, message.c_str(), nullptr);
}

}  // namespace nightlatch
