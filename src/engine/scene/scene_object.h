#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_of.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A named node of the scene graph: one transform and any number of behaviours.
class SceneObject final : public Object {
public:
    /// A new active object: the last root of the scene, or the last child of `parent`.
    template <std::derived_from<Transform> T = Transform>
    static Ref<SceneObject> Create(std::string name = {}, Ref<Transform> parent = nullptr) {
        return Create(std::move(name), parent, TypeOf<T>());
    }
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent,
                                   const TypeInfo& transformType);

    /// The root of a new tree outside the scene, where nothing wakes: a template, or a tree that
    /// is being built and will be handed to `Scene::Admit`.
    static Ref<SceneObject> CreateTemplate(std::string name, const TypeInfo& transformType);
    static Ref<SceneObject> CreateTemplate(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    int Layer() const { return layer; }
    /// Throws `std::out_of_range` outside 0 to 31. Children keep their own layers.
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Never true in a template.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    bool IsTemplate() const;
    /// Makes the tree that this object is in outlast scene loads.
    void KeepAcrossLoads();

    Ref<Transform> GetTransform() const { return transform.get(); }
    const TypeInfo& TransformType() const { return *transformType; }

    /// On an active object the behaviour wakes inside the call.
    template <std::derived_from<Behaviour> T>
    Ref<T> AddBehaviour() {
        return AddBehaviour(TypeOf<T>()).template As<T>();
    }
    /// Throws `std::invalid_argument` for a type that is not a concrete behaviour.
    Ref<Behaviour> AddBehaviour(const TypeInfo& type);

    int BehaviourCount() const { return static_cast<int>(behaviours.size()); }
    Behaviour& BehaviourAt(int index) const { return *behaviours.at(index); }

    /// The first behaviour that is a `T`, or null. It is quickest for a final class.
    template <class T>
    Ref<T> GetBehaviour() const {
        if (lastSearch.type != &typeid(T)) lastSearch = {&typeid(T), FindFirst<T>()};
        return static_cast<T*>(lastSearch.found);
    }

    /// Calls `visit(T&)` for each behaviour that is a `T`, which may be an interface.
    template <class T, class Visitor>
    void ForEachBehaviour(Visitor&& visit) const {
        // By index: the visitor may add behaviours.
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            if (T* match = Match<T>(*behaviours[i])) visit(*match);
        }
    }

    template <class T>
    std::vector<Ref<T>> GetBehaviours() const {
        std::vector<Ref<T>> found;
        ForEachBehaviour<T>([&](T& match) { found.emplace_back(&match); });
        return found;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetBehaviourInParent() const {
        if (const Ref<T> own = GetBehaviour<T>()) return own;
        const Transform* parent = transform->parent.Get();
        return parent ? parent->owner->GetBehaviourInParent<T>() : nullptr;
    }

    /// On this object and below it, depth first. The object itself is searched even if inactive.
    template <class T>
    std::vector<Ref<T>> GetBehavioursInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject> object : Tree(inactive)) {
            object->ForEachBehaviour<T>([&](T& match) { found.emplace_back(&match); });
        }
        return found;
    }

    template <class T>
    Ref<T> GetBehaviourInChildren(Inactive inactive = Inactive::Skip) const {
        const auto found = GetBehavioursInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// This object and those below it, depth first.
    std::vector<Ref<SceneObject>> Tree(Inactive inactive = Inactive::Include) const;

private:
    friend class Behaviour;
    friend class Scene;
    friend class Transform;

    SceneObject(std::string name, const TypeInfo& transformType);

    template <class T>
    static T* Match(Behaviour& behaviour) {
        if constexpr (std::is_final_v<T>) {
            return typeid(behaviour) == typeid(T) ? static_cast<T*>(&behaviour) : nullptr;
        } else {
            return dynamic_cast<T*>(&behaviour);
        }
    }

    template <class T>
    T* FindFirst() const {
        for (const auto& behaviour : behaviours) {
            if (T* match = Match<T>(*behaviour)) return match;
        }
        return nullptr;
    }

    SceneObject& Root() const;
    void AppendTree(std::vector<Ref<SceneObject>>& tree, Inactive inactive) const;
    void RefreshActivity();
    bool UpdateActiveFlags();
    void CollectBehaviours(std::vector<Ref<Behaviour>>& found) const;

    /// The same object is mostly asked the same thing frame after frame, and a search would visit
    /// each of its behaviours.
    struct Search {
        const std::type_info* type = nullptr;
        Behaviour* found = nullptr;
    };

    mutable Search lastSearch;
    std::unique_ptr<Transform> transform;
    std::string name;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool outsideScene = true;  ///< read on roots only
    bool kept = false;         ///< read on roots only
    bool ending = false;
    const TypeInfo* transformType;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
};

/// The root of a tree that exists to be instantiated.
using ObjectTemplate = Ref<SceneObject>;

/// Destroys the object with its children, or the one behaviour, at the end of the frame. Until
/// then it is whole. Null is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Behaviour> behaviour);

/// The same at once. The memory lasts to the end of the frame, so a callback may destroy itself.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Behaviour> behaviour);

}  // namespace Engine
