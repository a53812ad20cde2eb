#pragma once

#include <memory>

#include "scene/vocabulary.h"

namespace QuarnEcs {

/// Owns a level's world and systems, and turns each of the engine's callbacks into one of their
/// phases. A level's scene holds exactly one.
class EasyLevelController : public Engine::Behaviour {
public:
    /// Hands the shared objects to `manager` and requests the first state.
    virtual void OnInject() = 0;
    /// Registers the systems with `manager`, in the order in which they are to run.
    virtual void AddSystems() = 0;

    // Both exist from the wake-up on.
    Quarn::Ecs::World& GetWorld() const { return *world; }
    Quarn::Ecs::SystemManager& GetManager() const { return *manager; }

protected:
    virtual std::unique_ptr<Quarn::Ecs::World> CreateWorld();

    std::unique_ptr<Quarn::Ecs::World> world;
    std::unique_ptr<Quarn::Ecs::SystemManager> manager;

private:
    void Awake() final;
    void Start() final;
    void FixedUpdate() final;
    void Update() final;
    void LateUpdate() final;
    void OnDestroy() final;

    ENGINE_DESCRIBE(EasyLevelController, (Engine::Behaviour))
};

}  // namespace QuarnEcs
