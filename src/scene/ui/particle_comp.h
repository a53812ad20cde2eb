/*
 * Groups particle systems in one component whose calls are passed on to each system in its list,
 * and declares the class that authors it.
 */
#pragma once

#include "engine/render/particle_system.h"
#include "scene/binding/serialized_component.h"
#include "scene/shared_list.h"

namespace Quarn::QuarnEcsIntegration::SerializedComponents {

/// An entity's particle systems, worked as one.
struct ParticleComp : IComponent {
    SharedList<Ref<Engine::ParticleSystem>> particles;

    // Can be const because the change is made to the referenced systems, not to the list.
    void SetStartColor(Engine::Color color) const {
        for (const auto system : Items(particles)) system->SetStartColor(color);
    }
    void SetEmit(bool emit) const {
        for (const auto system : Items(particles)) system->SetEmissionEnabled(emit);
    }
    /// A burst of `n` from each.
    void Emit(int n) const {
        // The count is per system: `Emit(10)` with three systems in the list asks for 30
        // particles.
        for (const auto system : Items(particles)) system->Emit(n);
    }

    bool operator==(const ParticleComp&) const = default;
    ENGINE_DESCRIBE(ParticleComp, (), particles)
};

class ParticleSerialized final : public SerializedComponent<ParticleComp> {};

}  // namespace Quarn::QuarnEcsIntegration::SerializedComponents
