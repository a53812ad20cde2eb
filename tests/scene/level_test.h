#pragma once

#include "scene/binding/easy_level_controller.h"
#include "scene/binding/entity_extensions.h"
#include "scene/binding/game_object_entity.h"
#include "support/engine_test.h"

namespace Testing {

/// A level with every system of the scene layer. Physics runs only while it is playing.
class TestController final : public QuarnEcs::EasyLevelController {
public:
    enum State { Playing, Paused };

    void AddSystems() override;
    void OnInject() override { manager->ChangeState(Playing); }
};

/// The base of a test that needs such a level.
class LevelTest : public EngineTest {
protected:
    LevelTest();

    /// Opens a level of these root objects, written as the inside of a scene's "children".
    void Load(const std::string& objects = {});
    /// Runs one frame of that many seconds.
    void Frame(float seconds);

    static TestController& Controller();
    static Quarn::World& GetWorld() { return Controller().GetWorld(); }
    /// The entity of the active object with that name.
    static Quarn::Entity EntityOf(std::string_view name);
    static Engine::Ref<Engine::Transform> TransformOf(std::string_view name);
    /// An entity on a new, empty object.
    static Quarn::Entity NewBoundEntity();

    template <class T>
    static T& BehaviourOf(std::string_view name) {
        return *TransformOf(name)->GetSceneObject()->GetBehaviour<T>();
    }
};

testing::Matcher<Engine::Vector3> IsAt(float x, float y, float z = 0);
/// Euler angles, in degrees.
testing::Matcher<Engine::Quaternion> IsTurned(float x, float y, float z);

}  // namespace Testing
