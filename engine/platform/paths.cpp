/*
 * Asks SDL for the executable's folder, frees SDL's buffer once copied, and trims trailing slashes
 * except a lone "/".
 */
#include "engine/platform/paths.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

namespace stagor {

std::string ProgramDirectory() {
  char* base = SDL_GetBasePath();
  if (!base) return ".";
  std::string folder = base;
  SDL_free(base);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace stagor
