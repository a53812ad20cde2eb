/*
 * Sets up the grid example: it passes the context to the manager for injection and registers the
 * two grid systems along with the input, physics, tween, transform and camera systems.
 */
#include "game/plugins/grid/example/grid_example_controller.h"

#include "game/plugins/grid/example/grid_test_system.h"
#include "game/plugins/grid/grid_system.h"
#include "scene/binding/level_loading_system.h"
#include "scene/binding/transform_system.h"
#include "scene/camera/camera_system.h"
#include "scene/input/input_system.h"
#include "scene/physics/collision_system.h"
#include "scene/physics/physics_system.h"
#include "scene/physics/trigger_system.h"
#include "scene/tween/tween_system.h"

namespace QuarnPlugins::Grid::Example {

namespace Binding = Quarn::QuarnEcsIntegration;

void GridExampleController::OnInject() {
    // The manager gets a shared copy, so replacing the controller's own context afterwards doesn't
    // change what was injected.
    manager->Inject(std::make_shared<Context>(context));
}

void GridExampleController::AddSystems() {
    // The braces make a list with one element, the state 0, not an empty list. Every system below
    // is registered with it, so one meant for another state needs its own list.
    const std::vector startingState{0};
    manager->AddSystem<Binding::LevelLoadingSystem>(startingState);
    manager->AddSystem<Binding::Input::InputSystem>(startingState);
    manager->AddSystem<Binding::PhysicsIntegration::TriggerSystem>(startingState);
    manager->AddSystem<Binding::PhysicsIntegration::CollisionSystem>(startingState);
    manager->AddSystem<GridSystem>(startingState);
    manager->AddSystem<GridTestSystem>(startingState);
    manager->AddSystem<Quarn::Tween::TweenSystem>(startingState);
    manager->AddSystem<::QuarnEcsIntegration::Systems::TransformSystem>(startingState);
    manager->AddSystem<Quarn::CameraSystems::CameraSystem>(startingState);
    manager->AddSystem<Binding::PhysicsIntegration::PhysicsSystem>(startingState);
}

}  // namespace QuarnPlugins::Grid::Example
