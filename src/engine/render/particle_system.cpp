/*
 * Moves, emits and paints particles that live in world space, apart from the object that threw
 * them. Enabling puts a system on the run's list, StepAll steps all that are listed, and disabling
 * takes it off and drops its particles. Emission by rate and bursts both go through Emit, which
 * keeps to maxParticles.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

struct RunningSystems {
    std::vector<Ref<ParticleSystem>> list;
    /// Apart from the game's, so that decoration never changes how a seeded game goes.
    RandomGenerator random;
};

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    RunLocal<RunningSystems>().list.emplace_back(this);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(RunLocal<RunningSystems>().list, Ref<ParticleSystem>(this));
    particles.clear();
}

void ParticleSystem::StepAll(float deltaTime) {
    // Step leaves the list alone, which this loop relies on: enabling or disabling a system from
    // within would invalidate its iterators.
    for (const Ref<ParticleSystem> system : RunLocal<RunningSystems>().list)
        system->Step(deltaTime);
}

void ParticleSystem::Step(float deltaTime) {
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        particle.velocity += acceleration * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= lifetime; });

    if (!emissionEnabled) return;
    owed += rate * deltaTime;
    // Emitted after the others have moved, so new particles start at age 0 on the object. At rate
    // 10 a step of 0.25 owes 2.5: 2 come out and 0.5 stays for the next step. Those refused for
    // lack of room are not owed again.
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
}

void ParticleSystem::Emit(int count) {
    RandomGenerator& random = RunLocal<RunningSystems>().random;
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const Quaternion turn = Euler(0, 0, random.Range(-spread / 2, spread / 2));
        const Vector3 velocity = turn * GetTransform()->Up() * random.Range(speed / 2, speed);
        particles.push_back({GetTransform()->Position(), velocity, startColor});
    }
}

Bounds ParticleSystem::WorldBounds() const {
    // Starts from the object, so the box is valid without particles.
    Bounds all{GetTransform()->Position()};
    for (const Particle& particle : particles) all.Encapsulate(particle.position);
    return all.Grown(size / 2);
}

void ParticleSystem::Paint(Painter& painter) {
    const Rect square{-size / 2, -size / 2, size, size};
    for (const Particle& particle : particles) {
        const float left = 1 - InverseLerp(0, lifetime, particle.age);
        const Color color = particle.color.WithAlpha(particle.color.a * left);
        // Replaces the object's own transform, since positions are in world space already.
        painter.SetTransform(PoseMatrix(particle.position, Quaternion(), Vector3(1)));
        if (sprite) {
            painter.Draw(*sprite, {square, color});
        } else {
            painter.Draw(Quad{square, color});
        }
    }
}

}  // namespace Engine
