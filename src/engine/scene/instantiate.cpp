/*
 * Clones a tree of scene objects in two passes and can then admit the copy to the scene. The first
 * pass builds the objects, copies their fields and notes which copy stands for which original; the
 * second walks the copied fields and redirects references and shared values. Admission comes last,
 * so behaviours wake with their fields complete, and a clone that throws puts nothing in the
 * scene.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

class Cloner {
public:
    Ref<SceneObject> Clone(const SceneObject& original) {
        const Ref<SceneObject> root = CopyTree(original, nullptr);
        // Waits for the whole tree, since a field may refer to an object that is copied later.
        for (const auto& [type, copy] : records) Relink(*type, copy);
        return root;
    }

private:
    Ref<SceneObject> CopyTree(const SceneObject& original, Ref<Transform> parent) {
        const auto copy = SceneObject::CreateTemplate(original.Name(), original.TransformType());
        // A scene object is entered here but not in records: its name, layer and active flag are
        // set by hand, which leaves nothing to relink.
        twins[&original] = copy.Get();
        copy->SetLayer(original.Layer());
        copy->SetActive(original.ActiveSelf());
        // Filled before it has a parent, while its world pose has never been worked out.
        CopyFields(original.TransformType(), *original.GetTransform(), *copy->GetTransform());
        copy->GetTransform()->SetParent(parent, false);
        original.ForEachBehaviour<Behaviour>([&](Behaviour& behaviour) {
            CopyFields(behaviour.Type(), behaviour, *copy->AddBehaviour(behaviour.Type()));
        });
        for (const Ref<Transform> child : original.GetTransform()->Children()) {
            CopyTree(*child->GetSceneObject(), copy->GetTransform());
        }
        return copy;
    }

    void CopyFields(const TypeInfo& type, Object& original, Object& copy) {
        // A dynamic_cast to void* gives the address of the most derived object, which is where the
        // base parts are looked up from.
        void* from = dynamic_cast<void*>(&original);
        void* to = dynamic_cast<void*>(&copy);
        type.ForEachPart(to, [&](const TypeInfo& partType, void* part) {
            for (const FieldInfo& field : partType.fields) {
                // A field whose type cannot be assigned keeps the value the copy was constructed
                // with.
                if (field.isStatic || !field.type().assign) continue;
                field.type().assign(field.address(part),
                                    field.address(type.Upcast(from, partType.id)));
            }
        });
        twins[&original] = &copy;
        records.emplace_back(&type, to);
    }

    /// Turns everything in a copied value that still leads to the original toward the copy.
    void Relink(const TypeInfo& type, void* value) {
        switch (type.kind) {
            case TypeKind::Reference:
                // Null is not a key in twins, so empty references stay as they are, like those
                // that lead out of the tree.
                if (const auto twin = twins.find(type.getTarget(value)); twin != twins.end()) {
                    type.setTarget(value, twin->second);
                }
                break;
            case TypeKind::Record:
                for (const FieldInfo& field : type.fields) {
                    if (!field.isStatic) Relink(field.type(), field.address(value));
                }
                for (const auto& base : type.bases) Relink(base.type(), base.upcast(value));
                break;
            case TypeKind::List:
            case TypeKind::Optional:
                for (std::size_t i = 0; i < type.size(value); ++i) {
                    Relink(type.element(), type.at(value, i));
                }
                break;
            case TypeKind::Map:
                for (const auto& key : type.keys(value))
                    Relink(type.element(), type.entry(value, key));
                break;
            case TypeKind::Shared: Unshare(type, value); break;
            default: break;
        }
    }

    // Assigning a shared pointer leaves original and copy holding one object; this gives the copy
    // its own. Two pointers to one object get a copy each.
    void Unshare(const TypeInfo& pointerType, void* pointer) {
        if (!pointerType.held(pointer)) return;
        const TypeInfo& declared = pointerType.element();
        const std::type_index actual = pointerType.heldType(pointer);
        // The held object may be of a type derived from the declared one, and copying it by the
        // declared type would lose the rest.
        const TypeInfo* type =
            actual == declared.id ? &declared : RunLocal<TypeRegistry>().Find(actual);
        if (!type || !type->makeShared || !type->assign) {
            throw std::logic_error(FullTypeName(actual) + " is not a registered, copyable type");
        }
        const std::shared_ptr<void> copy = type->makeShared();
        type->assign(copy.get(), pointerType.wholeHeld(pointer));
        Relink(*type, copy.get());
        // Ownership covers the whole object, while the address is that of its declared part, which
        // may lie elsewhere in it.
        pointerType.hold(pointer, {copy, type->Upcast(copy.get(), declared.id)});
    }

    std::unordered_map<const Object*, Object*> twins;
    std::vector<std::pair<const TypeInfo*, void*>> records;
};

}  // namespace

Ref<SceneObject> CloneAsTemplate(Ref<SceneObject> original) {
    return Cloner().Clone(*original);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent) {
    const Ref<SceneObject> copy = CloneAsTemplate(original);
    Scene::Current().Admit(copy, parent);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vector3& position,
                             const Quaternion& rotation, Ref<Transform> parent) {
    const Ref<SceneObject> copy = CloneAsTemplate(original);
    // Held asleep until it is posed, which has to wait for the parent: a rectangle takes its place
    // from its anchors when it gets one.
    copy->SetActive(false);
    Scene::Current().Admit(copy, parent);
    copy->GetTransform()->SetPositionAndRotation(position, rotation);
    // An original that is itself inactive yields a copy that stays asleep.
    copy->SetActive(original->ActiveSelf());
    return copy;
}

}  // namespace Engine
