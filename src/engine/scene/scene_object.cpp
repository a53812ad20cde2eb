/*
 * Builds scene objects and works out which of them are active. Objects are made outside the scene
 * and then admitted, so creation and the waking of prepared trees share one path. A change of
 * `activeSelf`, parent or scene membership goes through `UpdateActiveFlags`, which settles the
 * flags of the tree, and then `CatchUp` on each collected behaviour. Destruction is handed to the
 * current `Scene`.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

template <class Base>
std::unique_ptr<Base> Make(const TypeInfo& type) {
    // Checked before anything is made; the `static_cast` below relies on the type really being a
    // `Base`.
    if (!type.makeObject || !type.Is(typeid(Base))) {
        throw std::invalid_argument(type.name + " cannot be made as a " + TypeOf<Base>().name);
    }
    return std::unique_ptr<Base>(static_cast<Base*>(type.makeObject().release()));
}

}  // namespace

SceneObject::SceneObject(std::string name, const TypeInfo& transformType)
    : transform(Make<Transform>(transformType)),
      name(std::move(name)),
      transformType(&transformType) {
    transform->owner = this;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent,
                                     const TypeInfo& transformType) {
    const Ref<SceneObject> object = CreateTemplate(std::move(name), transformType);
    Scene::Current().Admit(object, parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name, const TypeInfo& transformType) {
    return Scene::Current().Own(
        std::unique_ptr<SceneObject>(new SceneObject(std::move(name), transformType)));
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return CreateTemplate(std::move(name), TypeOf<Transform>());
}

void SceneObject::SetLayer(int value) {
    // Tested before the assignment, so a refused value leaves the old layer in place.
    if (value < 0 || value >= Layers::count) {
        throw std::out_of_range("there is no layer " + std::to_string(value));
    }
    if (std::exchange(layer, value) == value) return;
    for (const auto& behaviour : behaviours) {
        if (behaviour->running) behaviour->OnLayerChanged();
    }
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return Root().outsideScene;
}
void SceneObject::KeepAcrossLoads() {
    Root().kept = true;
}

Ref<Behaviour> SceneObject::AddBehaviour(const TypeInfo& type) {
    Behaviour& behaviour = *behaviours.emplace_back(Make<Behaviour>(type));
    // A cached search that found nothing may now have an answer.
    lastSearch = {};
    behaviour.owner = this;
    behaviour.ownerRef = this;
    behaviour.ownerTransform = GetTransform();
    behaviour.type = &type;
    // Comes last, because waking may run callbacks that use the owner, transform and type set
    // above.
    behaviour.CatchUp();
    return &behaviour;
}

std::vector<Ref<SceneObject>> SceneObject::Tree(Inactive inactive) const {
    std::vector<Ref<SceneObject>> tree;
    AppendTree(tree, inactive);
    return tree;
}

SceneObject& SceneObject::Root() const {
    return transform->parent ? transform->parent->owner->Root() : *transform->owner;
}

// Parents come before children, and a skipped child hides all below it. For A with children B
// (off, holding C) and D, `Skip` gives A, D and `Include` gives A, B, C, D.
void SceneObject::AppendTree(std::vector<Ref<SceneObject>>& tree, Inactive inactive) const {
    tree.emplace_back(transform->owner);
    for (const Ref<Transform> child : transform->children) {
        if (child->owner->activeSelf || inactive == Inactive::Include) {
            child->owner->AppendTree(tree, inactive);
        }
    }
}

// The whole tree changes state before any of it hears, and the hearers are listed first, so a
// callback sees a consistent scene and is free to rearrange it.
void SceneObject::RefreshActivity() {
    if (!UpdateActiveFlags()) return;
    // A callback may activate another tree and land here again. With 3 entries listed, the nested
    // call starts at 3, adds its own and shrinks the stack back to 3. Growth can move the
    // elements, hence the indexing.
    auto& stack = Scene::Current().catchingUp;
    const std::size_t first = stack.size();
    CollectBehaviours(stack);
    for (std::size_t i = first; i < stack.size(); ++i) {
        if (Behaviour* behaviour = stack[i].Get()) behaviour->CatchUp();
    }
    stack.resize(first);
}

bool SceneObject::UpdateActiveFlags() {
    const Transform* parent = transform->parent.Get();
    const bool active = activeSelf && (parent ? parent->owner->activeInHierarchy : !outsideScene);
    // Children depend only on this flag and their own `activeSelf`, so an unchanged flag means the
    // tree below is already right. It is stored before the recursion because the children read it.
    if (std::exchange(activeInHierarchy, active) == active) return false;
    for (const Ref<Transform> child : transform->children) child->owner->UpdateActiveFlags();
    return true;
}

void SceneObject::CollectBehaviours(std::vector<Ref<Behaviour>>& found) const {
    for (const auto& behaviour : behaviours) found.emplace_back(behaviour.get());
    for (const Ref<Transform> child : transform->children) child->owner->CollectBehaviours(found);
}

void Destroy(Ref<SceneObject> object) {
    Scene::Current().DestroyLater(object);
}
void Destroy(Ref<Behaviour> behaviour) {
    Scene::Current().DestroyLater(behaviour);
}

void DestroyImmediate(Ref<SceneObject> object) {
    // `FlushDestructions` relies on null being ignored here and in the overload below.
    if (object) Scene::Current().DestroyNow(*object);
}

void DestroyImmediate(Ref<Behaviour> behaviour) {
    if (behaviour) Scene::Current().DestroyNow(*behaviour);
}

}  // namespace Engine
