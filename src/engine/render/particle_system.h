#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Throws out specks that fly in the world's x-y plane and fade away.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age = 0;
    };

    /// For the frame loop: moves every running system on.
    static void StepAll(float deltaTime);

    /// Of the particles to come.
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }

    void SetEmissionEnabled(bool value) { emissionEnabled = value; }

    /// A burst, whether emission is on or not, of as many as there is room for.
    void Emit(int count);

    const std::vector<Particle>& Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;

    std::shared_ptr<Sprite> sprite;  ///< null for plain squares
    float rate = 10;                 ///< particles a second
    float lifetime = 1;
    float speed = 2;     ///< of the fastest; the slowest have half of it
    float spread = 360;  ///< degrees, centred on the object's up axis
    float size = 0.2F;
    Vector3 acceleration;
    int maxParticles = 1000;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime);

    Color startColor = Colors::white;
    bool emissionEnabled = true;
    float owed = 0;  ///< the part of a particle that the rate has built up
    std::vector<Particle> particles;

    ENGINE_DESCRIBE(ParticleSystem, (Renderer), sprite, rate, lifetime, speed, spread, size,
                    acceleration, maxParticles, startColor, emissionEnabled)
};

}  // namespace Engine
