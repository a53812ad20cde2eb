/*
 * Opens a window, installs the game and loads its first scene before the main loop starts. The
 * host is declared before the application so that it outlives it. A std::exception on the way
 * becomes a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/content/project.h"
#include "engine/content/scene_loading.h"
#include "engine/core/run_local.h"
#include "engine/host/application.h"
#include "engine/host/window_host.h"
#include "engine/reflect/type_registry.h"
#include "game/instances/install_game.h"

int main() {
    try {
        const auto host = Engine::OpenWindowHost("Rillworks", "rillworks");
        Engine::Application application(*host);
        QuarnGame::InstallGame(Engine::RunLocal<Engine::TypeRegistry>());
        Engine::Scenes::Load(Engine::Project::Settings().firstScene);
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rillworks: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
