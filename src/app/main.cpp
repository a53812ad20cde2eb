#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/content/project.h"
#include "engine/content/scene_loading.h"
#include "engine/host/application.h"
#include "engine/host/window_host.h"

int main() {
    try {
        const auto host = Engine::OpenWindowHost("Rillworks", "rillworks");
        Engine::Application application(*host);
        Engine::Scenes::Load(Engine::Project::Settings().firstScene);
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rillworks: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
