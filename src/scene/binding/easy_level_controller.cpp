#include "scene/binding/easy_level_controller.h"

#include "engine/core/time.h"

namespace QuarnEcs {

using Quarn::Ecs::DTime;

std::unique_ptr<Quarn::Ecs::World> EasyLevelController::CreateWorld() {
    constexpr int entityCapacity = 64;
    return std::make_unique<Quarn::Ecs::World>(entityCapacity);
}

void EasyLevelController::Awake() {
    // Off until the set-up is through: a level that fails in it reports once, not every frame.
    SetEnabled(false);
    world = CreateWorld();
    manager = std::make_unique<Quarn::Ecs::SystemManager>(*world);
    AddSystems();
    OnInject();
    manager->HandleInjections();
    manager->PreAwake();
    manager->Awake();
    DTime::fixedDeltaTime = Engine::Time::FixedDeltaTime();
    SetEnabled(true);
}

void EasyLevelController::Start() {
    manager->Start();
}

void EasyLevelController::FixedUpdate() {
    DTime::deltaTime = DTime::fixedDeltaTime;
    manager->FixedUpdate();
}

void EasyLevelController::Update() {
    DTime::deltaTime = Engine::Time::DeltaTime();
    manager->Update();
}

void EasyLevelController::LateUpdate() {
    DTime::deltaTime = Engine::Time::DeltaTime();
    manager->LateUpdate();
}

void EasyLevelController::OnDestroy() {
    if (manager) manager->OnDestroy();
}

}  // namespace QuarnEcs
