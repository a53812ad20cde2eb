#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "lib/singleton/scene_singleton_attribute.h"

namespace QuarnLib::Core {

/// Base of a behaviour `T` that exists once. The instance is found or made when it is first asked
/// for, and a later copy destroys its own object as it wakes. `T` says how, in a public function:
///
///     static SceneSingletonAttribute SingletonAttribute() {
///         return {SceneSingletonAttribute::Type::LoadedFromResources, true, "DevWindow"};
///     }
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    using SceneSingletonAttribute = Core::SceneSingletonAttribute;

    static bool InstanceExists() { return static_cast<bool>(instance); }

    /// Null, with the reason logged, when there is no way to obtain one.
    static Engine::Ref<T> Instance() {
        TouchInstance();
        return instance;
    }

    static void TouchInstance() {
        if (InstanceExists()) return;
        if constexpr (HasAttribute()) {
            const SceneSingletonAttribute attribute = T::SingletonAttribute();
            for (const Kind& kind : attribute.singletonTypePriority) {
                const bool isLast = &kind == &attribute.singletonTypePriority.back();
                if (TryGenerateInstance(kind, attribute.destroyOnLoad, attribute.resourcesLoadPath,
                                        isLast)) {
                    return;
                }
            }
        } else {
            Engine::Log::Error("Cannot find the singleton attribute on the type " + Name());
        }
    }

protected:
    /// A subclass that replaces this becomes the instance through `TouchInstance` only.
    void Awake() override {
        if (InstanceExists() && instance != this) return Engine::Destroy(GetSceneObject());
        if constexpr (HasAttribute()) {
            if (!T::SingletonAttribute().destroyOnLoad) GetSceneObject()->KeepAcrossLoads();
        }
        instance = static_cast<T*>(this);
        OnAwake();
    }

    /// The instance's own set-up. Surplus copies never run it.
    virtual void OnAwake() {}

private:
    using Kind = SceneSingletonAttribute::Type;
    /// Why an attempt gave no instance; empty when it did.
    using Failure = std::string;

    static constexpr bool HasAttribute() {
        return requires {
            T::SingletonAttribute();
        };
    }

    static std::string Name() { return Engine::SimpleTypeName(typeid(T)); }

    static bool TryGenerateInstance(Kind type, bool destroyOnLoad,
                                    const std::string& resourcesLoadPath, bool warn) {
        Failure failure;
        switch (type) {
            case Kind::ExistsInScene: failure = FindInScene(); break;
            case Kind::LoadedFromResources:
                failure = LoadFromResources(resourcesLoadPath, warn);
                break;
            case Kind::CreateOnNewGameObject: failure = CreateOnNewObject(); break;
        }
        if (!InstanceExists()) {
            if (warn) Engine::Log::Error(failure);
            return false;
        }
        if (!destroyOnLoad) instance->GetSceneObject()->KeepAcrossLoads();
        return true;
    }

    static Failure FindInScene() {
        instance = Engine::FindBehaviour<T>();
        if (instance) return {};
        return "Cannot find an object with a " + Name() + " .  Please add one to the scene.";
    }

    /// Of a template that cannot be read, the reason too is logged when `warn` says so.
    static Failure LoadFromResources(const std::string& path, bool warn) {
        if (path.empty()) {
            return "The singleton attribute's resource load path is not a valid resource location "
                   "in " +
                   Name();
        }
        Engine::ObjectTemplate prefab;
        try {
            prefab = Engine::Resources::LoadTemplate(path);
        } catch (const Engine::ContentError& error) {
            if (warn) Engine::Log::Error(error.what());
        }
        if (!prefab || !prefab->GetBehaviour<T>()) {
            return "Failed to load prefab with " + Name() +
                   " component attached to it from folder Resources/" + path +
                   ".  Please add a prefab with the component to that location, or update the "
                   "location.";
        }
        const auto copy = Engine::Instantiate(prefab);
        instance = copy ? copy->template GetBehaviour<T>() : nullptr;
        if (instance) return {};
        return "Failed to create instance of prefab " + prefab->Name() + " with component " +
               Name() + ".  Please check your memory constraints";
    }

    static Failure CreateOnNewObject() {
        const auto object = Engine::SceneObject::Create(Name() + " Singleton");
        if (!object) {
            return "Failed to create gameobject for instance of " + Name() +
                   ".  Please check your memory constraints.";
        }
        instance = object->template AddBehaviour<T>();
        if (instance) return {};
        Engine::Destroy(object);
        return "Failed to add component of " + Name() +
               "to new gameobject.  Please check your memory constraints.";
    }

    // Turns null with its object, so nothing of it outlasts a run.
    static constinit inline Engine::Ref<T> instance;
};

}  // namespace QuarnLib::Core
