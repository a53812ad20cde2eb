/*
 * Finds the program's folder through SDL, whose string is freed once the path has copied it.
 */
#include "engine/host/host.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Engine {

std::filesystem::path ExecutableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    if (!folder) throw HostError(std::string("cannot find the program: ") + SDL_GetError());
    return folder.get();
}

}  // namespace Engine
