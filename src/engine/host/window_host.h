#pragma once

#include <memory>
#include <string>

#include "engine/host/host.h"

namespace Engine {

/// Opens the player's window: resizable, with the picture letterboxed in it. Content is `content/`
/// beside the program and data goes to `dataFolderName` in the user's data folder. SIGINT and
/// SIGTERM count as closing the window. Throws `HostError`.
std::unique_ptr<Host> OpenWindowHost(const std::string& title, const std::string& dataFolderName);

}  // namespace Engine
