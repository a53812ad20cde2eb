#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/describe.h"

namespace Quarn::Ecs {

/// Keeps a level's shared objects and hands each field the first one that fits it. A
/// `std::shared_ptr` fits its own class and the bases and interfaces that its description names; an
/// engine object fits a `Ref` to any of its classes.
class Injector {
public:
    template <class T>
    void Add(const std::shared_ptr<T>& object) {
        views.push_back({typeid(T), object});
        Engine::ForEachBase<T>(
            [&]<class Base>(std::type_identity<Base>) { this->Add<Base>(object); });
    }
    void Add(Engine::Ref<Engine::Object> object) { engineObjects.push_back(object); }

    // A field that nothing fits keeps its value.

    template <class T>
    void Fill(std::shared_ptr<T>& field) const {
        if (const auto view = FindView(typeid(T))) field = std::static_pointer_cast<T>(view);
    }

    template <class T>
    void Fill(Engine::Ref<T>& field) const {
        for (const Engine::Ref<Engine::Object> object : engineObjects) {
            if (const Engine::Ref<T> fitting = object.As<T>()) {
                field = fitting;
                return;
            }
        }
    }

private:
    /// A shared object seen as one of its classes.
    struct View {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    std::shared_ptr<void> FindView(std::type_index type) const {
        for (const View& view : views) {
            if (view.type == type) return view.object;
        }
        return nullptr;
    }

    std::vector<View> views;
    std::vector<Engine::Ref<Engine::Object>> engineObjects;
};

}  // namespace Quarn::Ecs
