/*
 * Reads JSON into described values and adds short forms to those of the plain JSON reader, such as
 * one number for a whole vector, a path for an asset or an object's path for a reference. Read
 * picks the form by the kind of type and leaves the rest to the plain reader. Owned values are
 * made first and filled afterwards; the content library uses the same two steps and enters the
 * asset between them. References and asset paths lead back into the library, which may read
 * further files.
 */
#include "engine/content/content_reader.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/core/run_local.h"
#include "engine/reflect/type_registry.h"

namespace Engine {
namespace {

constexpr const char* typeKey = "type";

bool NamesItsType(const JsonValue& json, const TypeInfo& declared) {
    // A type with a field of its own called "type" keeps that key as data.
    return json.is_object() && json.contains(typeKey) && !declared.FindField(typeKey);
}

/// Points the reference at the first thing of its type: the object, its transform or a behaviour.
bool PointAtFirstFit(const TypeInfo& type, void* reference, SceneObject& object) {
    if (type.setTarget(reference, &object)) return true;
    if (type.setTarget(reference, object.GetTransform().Get())) return true;
    // Of several behaviours that fit, the first wins; a reference with a colon picks one by its
    // key.
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        if (type.setTarget(reference, &object.BehaviourAt(i))) return true;
    }
    return false;
}

bool PointAtBehaviour(const TypeInfo& type, void* reference, const PlannedObject& owner,
                      std::string_view key) {
    const auto found = owner.behaviours.find(key);
    return found != owner.behaviours.end() && type.setTarget(reference, found->second.Get());
}

}  // namespace

template <class Load>
decltype(auto) ContentReader::Loading(Load load) const {
    // The error of another file is raised again here, so that it is told at the place that refers
    // to that file.
    try {
        return load();
    } catch (const ContentError& error) {
        Fail(std::string("cannot be loaded: ") + error.what());
    }
}

void ContentReader::Read(const JsonValue& json, const TypeInfo& type, void* value) {
    // A parser takes strings before the kind is looked at. An opaque type has no other form, so
    // anything else goes there too and fails with a demand for a string.
    if (type.parse && (json.is_string() || type.kind == TypeKind::Opaque)) {
        return ReadParsed(json, type, value);
    }
    switch (type.kind) {
        case TypeKind::Enum:
            if (json.is_string()) return ReadEnumerator(json, type, value);
            // A number is left to the plain reader.
            break;
        case TypeKind::Record:
            if (json.is_array()) return ReadFieldsInOrder(json, type, value);
            break;
        case TypeKind::Vector: return ReadVector(json, type, value);
        case TypeKind::Quaternion: return ReadRotation(json, Detail::As<Quaternion>(value));
        case TypeKind::Reference: return ReadReference(json, type, value);
        case TypeKind::Shared: return ReadOwned(json, type, value);
        case TypeKind::Asset:
            return json.is_string() ? ReadAssetPath(json, type, value)
                                    : ReadOwned(json, type, value);
        default: break;
    }
    JsonReader::Read(json, type, value);
}

ContentReader::Made ContentReader::Make(const JsonValue& json, const TypeInfo& declared) const {
    const TypeInfo* type = &declared;
    if (NamesItsType(json, declared)) {
        const JsonValue& name = json[typeKey];
        type = name.is_string() ? RunLocal<TypeRegistry>().Find(name.get<std::string>()) : nullptr;
        // A name that is no string, is not registered or is no kind of the declared type ends in
        // this one error.
        if (!type || !type->Is(declared.id)) Expected("a kind of " + declared.name, name);
    }
    if (!type->makeShared) Fail("cannot be made: " + type->name + " needs a path or a \"type\"");
    return {type->makeShared(), type};
}

void ContentReader::Fill(const JsonValue& json, const Made& made) {
    JsonValue fields = json;
    // Taken out of the copy, because it is no field of the type and unknown fields are errors
    // here.
    if (NamesItsType(json, *made.type)) fields.erase(typeKey);
    Read(fields, *made.type, made.value.get());
}

void ContentReader::OnUnknownField(const std::string& name) {
    Fail("has no field " + Quoted(name));
}

void ContentReader::ReadParsed(const JsonValue& json, const TypeInfo& type, void* value) const {
    if (!json.is_string()) Expected("a string", json);
    try {
        type.parse(value, json.get<std::string>());
    } catch (const std::exception& error) {
        Fail(std::string("is wrong: ") + error.what());
    }
}

void ContentReader::ReadEnumerator(const JsonValue& json, const TypeInfo& type, void* value) const {
    std::string choices;
    for (const TypeInfo::Enumerator& enumerator : type.enumerators) {
        if (json.get<std::string>() == enumerator.name) {
            type.setInteger(value, enumerator.value);
            return;
        }
        // Collected during the search, so that the error can list them: for Smooth and Linear it
        // asks for "Smooth, Linear, or a number".
        choices += std::string(enumerator.name) + ", ";
    }
    Expected(choices + (choices.empty() ? "a number" : "or a number"), json);
}

void ContentReader::ReadVector(const JsonValue& json, const TypeInfo& type, void* vector) {
    const std::span floats(static_cast<float*>(vector), type.floatCount);
    // One number stands for all components, so 2 fills a vector of three as (2, 2, 2).
    if (json.is_number()) {
        JsonReader::Read(json, TypeOf<float>(), floats.data());
        std::ranges::fill(floats.subspan(1), floats[0]);
    } else {
        // Two values for a vector of three set x and y, and z keeps what it held before.
        const bool leavesOutZ = floats.size() == 3 && json.size() == 2;
        ReadFloats(json, leavesOutZ ? floats.first(2) : floats);
    }
}

void ContentReader::ReadRotation(const JsonValue& json, Quaternion& rotation) {
    Vector3 degrees;
    // A lone number is the angle about z. Either form is in degrees and becomes a quaternion only
    // at the end.
    if (json.is_number()) {
        JsonReader::Read(json, TypeOf<float>(), &degrees.z);
    } else {
        JsonReader::Read(json, TypeOf<Vector3>(), &degrees);
    }
    rotation = Euler(degrees);
}

void ContentReader::ReadFieldsInOrder(const JsonValue& json, const TypeInfo& type, void* record) {
    // There has to be a value for every field, and a record with bases has no such short form.
    if (json.size() != type.fields.size() || !type.bases.empty()) Expected("an object", json);
    JsonValue named = JsonValue::object();
    // The values take the names of the fields in their described order. For an animation event,
    // [0.5, "Show", "a"] becomes a time of 0.5, the method "Show" and the argument "a".
    for (std::size_t i = 0; i < json.size(); ++i) named[std::string(type.fields[i].name)] = json[i];
    JsonReader::Read(named, type, record);
}

void ContentReader::ReadOwned(const JsonValue& json, const TypeInfo& type, void* pointer) {
    if (json.is_null()) return type.clear(pointer);
    const TypeInfo& declared = type.element();
    // An asset may have other users, so it is replaced; anything else is overridden field by field.
    if (type.kind == TypeKind::Shared && type.held(pointer) && !NamesItsType(json, declared)) {
        // Read as the type that is really held, so that fields of a derived type can be overridden
        // too. If that type is not registered, only the declared type's fields are open.
        const TypeInfo* actual = RunLocal<TypeRegistry>().Find(type.heldType(pointer));
        return actual ? Read(json, *actual, type.wholeHeld(pointer))
                      : Read(json, declared, type.held(pointer));
    }
    const Made made = Make(json, declared);
    Fill(json, made);
    // Held only after it is filled, so an error on the way leaves the old pointer in place. The
    // made object is kept alive as a whole, while the pointer leads to its part of the declared
    // type, whose address may differ.
    type.hold(pointer, {made.value, made.type->Upcast(made.value.get(), declared.id)});
}

void ContentReader::ReadAssetPath(const JsonValue& json, const TypeInfo& type,
                                  void* pointer) const {
    const auto asset = Loading([&] {
        return RunLocal<ContentLibrary>().LoadAsset(json.get<std::string>(), type.element());
    });
    if (!type.holdAsset(pointer, asset)) Expected("a " + type.element().name, json);
}

void ContentReader::ReadReference(const JsonValue& json, const TypeInfo& type,
                                  void* reference) const {
    if (json.is_null()) {
        // Null is a valid value that clears the reference, whereas an empty string is an error.
        type.setTarget(reference, nullptr);
        return;
    }
    if (!json.is_string() || json.get<std::string>().empty()) Expected("a path", json);
    const auto& text = json.get_ref<const std::string&>();
    // The part before the colon is an object's path and the part after it the key of a behaviour
    // there: "Panel:Fade" means Fade on Panel. Without a colon, the whole text is the path.
    const std::size_t colon = text.find(':');

    const PlannedObject* target = FindObject(text.substr(0, colon));
    if (!target || !target->object) Fail("refers to " + Quoted(text) + ", which does not exist");
    const bool fits = colon == std::string::npos
                          ? PointAtFirstFit(type, reference, *target->object)
                          : PointAtBehaviour(type, reference, *target, text.substr(colon + 1));
    if (!fits) Fail("refers to " + Quoted(text) + ", where there is no " + type.targetName);
}

const PlannedObject* ContentReader::FindObject(const std::string& path) const {
    constexpr std::string_view extension = ".json";
    // A path may begin with a file: "ui/card.json/Icon" loads the template "ui/card.json" and
    // looks for "/Icon" below its root.
    if (const std::size_t found = path.find(extension); found != std::string::npos) {
        const std::size_t fileEnd = found + extension.size();
        return Loading([&] {
            // Bound by reference, because the result points into the plan that the library keeps;
            // a copy would be gone on return.
            const auto& root = RunLocal<ContentLibrary>().LoadTemplate(path.substr(0, fileEnd));
            return root.Find(path.substr(fileEnd));
        });
    }
    // A leading dot starts the search at the holder, any other path at the root of the file.
    // Without a starting object nothing is found.
    const PlannedObject* start = path.starts_with('.') ? scope.holder : scope.fileRoot;
    return start ? start->Find(path) : nullptr;
}

}  // namespace Engine
