/*
 * Drives the particle solver and shows its state, with one scene object per solver particle. Each
 * frame may add a particle to both lists, then advances the solver, copies its positions to the
 * objects and draws the figures. The two lists are matched by index alone, so they must grow
 * together and keep the same order.
 */
#include "game/play/prototypes/test_mono.h"

#include <cstdio>

#include "engine/physics2d/physics2d.h"
#include "engine/scene/instantiate.h"
#include "game/play/prototypes/pouring.h"
#include "lib/debug/qrn_debug.h"

namespace TheGame::Scripts::Prototypes {
namespace {

namespace QrnDebug = ::QuarnLib::DebugUtils::QrnDebug;

void DrawFigures(const FluidParticle& particle) {
    constexpr int fontSize = 10;
    constexpr float lineHeight = 0.25F;
    constexpr int circleSteps = 16;
    QrnDebug::DrawCircleOnXY(particle.pos, FluidPhysicsEngine::RADIUS, Engine::Colors::blue, 0,
                             circleSteps);

    // The text starts at the circle's right edge, and each line moves the place down: density at
    // y, pressure at y - 0.25, force at y - 0.5, velocity at y - 0.75.
    Vector3 place = particle.pos + Engine::Axis::right * FluidPhysicsEngine::RADIUS;
    const auto draw = [&place](const char* format, auto... values) {
        std::array<char, 64> line{};
        // A longer text is cut to 63 characters, since snprintf keeps the last place for the
        // terminator.
        std::snprintf(line.data(), line.size(), format, values...);
        QrnDebug::DrawText(line.data(), place, Engine::Colors::black, fontSize);
        place.y -= lineHeight;
    };
    draw("Density: %g", particle.density);
    draw("Pressure: %g", particle.pressure);
    draw("Force: (%g, %g, %g)", particle.force.x, particle.force.y, particle.force.z);
    draw("Velocity: (%g, %g, %g)", particle.velocity.x, particle.velocity.y, particle.velocity.z);
}

}  // namespace

void TestMono::Start() {
    Engine::Physics2D::SetAutoSimulation(false);
    fluidPhysics.InitNeighbourHashing();  // for the authored dimensions
}

void TestMono::Update() {
    // At most one particle per frame. It is created before the solver runs, so it already takes
    // part in this frame's update.
    if (const auto point = NextPour(timer)) {
        particles.push_back(Engine::Instantiate(particlePrefab, *point, {}));
        fluidPhysics.CreateParticle(*point);
    }
    fluidPhysics.Update();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i]->GetTransform()->SetPosition(fluidPhysics.fluidParticles[i].pos);
        DrawFigures(fluidPhysics.fluidParticles[i]);
    }
}

}  // namespace TheGame::Scripts::Prototypes
