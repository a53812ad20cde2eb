#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace Testing {

/// The base of a test of widgets. On its screen a canvas unit is half a pixel.
class UiTest : public EngineTest {
protected:
    static inline const Engine::Vector2 middle{270, 480};

    explicit UiTest(EngineOptions options = {}) : EngineTest(std::move(options)) {
        events = Engine::SceneObject::Create()->AddBehaviour<Engine::EventSystem>();
    }

    /// Opens a canvas over the children that the text lists. `At` and `Get` search the latest one.
    void Show(const std::string& children) {
        root = engine.Spawn(R"({"rect": {}, "Canvas": {}, "children": {)" + children + "}}");
    }

    Engine::Ref<Engine::RectTransform> At(std::string_view path) const {
        return root->GetTransform()->Find(path).As<Engine::RectTransform>();
    }

    template <class T>
    Engine::Ref<T> Get(std::string_view path) const {
        return At(path)->GetSceneObject()->GetBehaviour<T>();
    }

    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<Engine::SceneObject> root;
};

}  // namespace Testing
