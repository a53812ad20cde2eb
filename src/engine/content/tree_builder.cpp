/*
 * Turns a TreePlan into live objects in two passes over the same descriptions. MakeObjects creates
 * each object, sets its properties and adds its behaviours without their fields; ReadBehaviours
 * then fills those fields, when every object that a reference could name exists. Both passes take
 * an object's descriptions in order, so an outer file's values are written over its template's.
 * The plan carries the results between the passes and to the callers, in `object` and
 * `behaviours`.
 */
#include "engine/content/tree_builder.h"

#include <algorithm>

#include "engine/content/content_reader.h"
#include "engine/core/run_local.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/layers.h"

namespace Engine {
namespace {

/// The keys that the plan has dealt with.
bool IsStructureKey(const std::string& key) {
    return key == "template" || key == "children" || key == "overrides";
}

bool IsBehaviourKey(const std::string& key) {
    // An empty key gives the terminating zero here, so it counts as a property and SetProperty
    // rejects it.
    return key[0] >= 'A' && key[0] <= 'Z';
}

/// Calls `visit(key, json, description)` for every key of every description, and blames the place
/// for what it throws.
template <class Visitor>
void ForEachEntry(const PlannedObject& planned, Visitor visit) {
    for (const Description& description : planned.descriptions) {
        for (const auto& entry : description.json->items()) {
            if (IsStructureKey(entry.key())) continue;
            description.place.Blame([&] { visit(entry.key(), entry.value(), description); });
        }
    }
}

template <class T>
T ReadValue(const std::string& key, const JsonValue& json, T value) {
    // The reader writes over `value`, so whatever the JSON leaves untouched keeps what the caller
    // passed in, such as the transform's present position.
    ContentReader(key).Read(json, TypeOf<T>(), &value);
    return value;
}

const TypeInfo& RegisteredType(const std::string& name) {
    const TypeInfo* type = RunLocal<TypeRegistry>().Find(name);
    if (!type) throw JsonError("there is no type " + Quoted(name));
    return *type;
}

// The type is needed when the object is created, before its properties are set, so this looks
// ahead for a "rect" in any of the descriptions, be it the template's or an override's.
const TypeInfo& TransformTypeOf(const PlannedObject& planned) {
    const TypeInfo* type = &TypeOf<Transform>();
    ForEachEntry(planned, [&](const std::string& key, const JsonValue&, const Description&) {
        if (key == "rect") type = &RegisteredType("RectTransform");
    });
    return *type;
}

int ReadLayer(const JsonValue& json) {
    // A layer may be given by index or by name; anything but a string is read as the index.
    if (!json.is_string()) return ReadValue("layer", json, 0);
    const int layer = Layers::Find(json.get<std::string>());
    if (layer < 0) throw JsonError("there is no layer " + json.dump());
    return layer;
}

void SetProperty(SceneObject& object, const std::string& key, const JsonValue& json) {
    Transform& transform = *object.GetTransform();
    if (key == "position") {
        transform.SetLocalPosition(ReadValue(key, json, transform.LocalPosition()));
    } else if (key == "rotation") {
        transform.SetLocalRotation(ReadValue(key, json, transform.LocalRotation()));
    } else if (key == "scale") {
        transform.SetLocalScale(ReadValue(key, json, transform.LocalScale()));
    } else if (key == "rect") {
        // The cast to void* yields the address of the whole derived object, which has to go with
        // the derived type's information. TransformTypeOf saw this same key, so the transform was
        // created as a RectTransform.
        ContentReader(key).Read(json, object.TransformType(), dynamic_cast<void*>(&transform));
    } else if (key == "layer") {
        object.SetLayer(ReadLayer(json));
    } else if (key == "active") {
        object.SetActive(ReadValue(key, json, true));
    } else {
        throw JsonError("an object has no " + Quoted(key));
    }
}

void MakeObjects(PlannedObject& planned, Ref<Transform> parent) {
    planned.object = SceneObject::CreateTemplate(NameOfKey(planned.key), TransformTypeOf(planned));
    SceneObject& object = *planned.object;
    ForEachEntry(planned, [&](const std::string& key, const JsonValue& json,
                              const Description& description) {
        // This accepts a name at the top of a file. Anywhere else the key falls through to
        // SetProperty, which refuses it.
        if (key == "name" && description.place.object.empty()) {
            // An instance goes by its key, not by its template's name.
            if (!planned.parent) object.SetName(ReadValue(key, json, std::string()));
        } else if (!IsBehaviourKey(key)) {
            SetProperty(object, key, json);
        } else if (!planned.behaviours.contains(key)) {
            // The first description to mention a key adds the behaviour, and later ones with the
            // same key share it. The suffix allows two of one type: "Light" and "Light#2" are
            // separate keys that both ask for the type "Light".
            planned.behaviours[key] = object.AddBehaviour(RegisteredType(NameOfKey(key)));
        }
    });
    object.GetTransform()->SetParent(parent, false);
    for (PlannedObject& child : planned.children) MakeObjects(child, object.GetTransform());
}

// Needs MakeObjects to have finished for all the trees. It went over the same entries, so the
// lookup by key below cannot miss.
void ReadBehaviours(PlannedObject& planned) {
    ForEachEntry(planned, [&](const std::string& key, const JsonValue& json,
                              const Description& description) {
        if (!IsBehaviourKey(key)) return;
        Behaviour& behaviour = *planned.behaviours.at(key);
        // Paths start at the root of the file that wrote this description, so a template's
        // references mean the same wherever it is used.
        ContentReader(key, {description.fileRoot, &planned})
            .ReadFields(json, behaviour.Type(), dynamic_cast<void*>(&behaviour));
    });
    // The hook waits until all the descriptions of this object are read, so it sees the final
    // values and runs once per behaviour. Behaviours of the children have not been read by then.
    planned.object->ForEachBehaviour<Behaviour>([&](Behaviour& behaviour) {
        const auto afterRead = behaviour.Type().afterRead;
        if (!afterRead) return;
        // The last description is the outermost one, so a mistake is put down to the file that had
        // the final say.
        const ContentPlace& place = planned.descriptions.back().place;
        place.Blame([&] {
            try {
                afterRead(dynamic_cast<void*>(&behaviour));
            } catch (const AuthoringMistake& mistake) {
                place.Report(mistake.what());
            }
        });
    });
    for (PlannedObject& child : planned.children) ReadBehaviours(child);
}

/// Object by object, because one that failed half made has no parent yet.
void Discard(PlannedObject& planned) {
    for (PlannedObject& child : planned.children) Discard(child);
    DestroyImmediate(planned.object);
}

// Takes a forwarding reference so that both a temporary span and a list of children will do. A
// failure in either pass discards all the trees, including those already complete, before the
// error goes on.
template <class Trees>
void Build(Trees&& trees) {
    try {
        for (PlannedObject& tree : trees) MakeObjects(tree, nullptr);
        for (PlannedObject& tree : trees) ReadBehaviours(tree);
    } catch (const ContentError&) {
        for (PlannedObject& tree : trees) Discard(tree);
        throw;
    }
}

}  // namespace

void BuildTemplate(TreePlan& plan) {
    // Here the root is itself an object, so it is passed as a list of one.
    Build(std::span(&plan.root, 1));
}

std::vector<Ref<SceneObject>> BuildScene(TreePlan& plan) {
    // The visitor throws at the first entry it is given, so a scene's root gets past this only
    // with structure keys.
    ForEachEntry(plan.root, [](const std::string& key, const JsonValue&, const Description&) {
        throw JsonError("a scene has no " + Quoted(key) + "; its objects go under \"children\"");
    });
    Build(plan.root.children);

    std::vector<Ref<SceneObject>> roots;
    roots.reserve(plan.root.children.size());
    for (const PlannedObject& child : plan.root.children) roots.push_back(child.object);
    return roots;
}

}  // namespace Engine
