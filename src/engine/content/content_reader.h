#pragma once

#include <memory>
#include <string>

#include "engine/content/tree_plan.h"
#include "engine/storage/json_reader.h"

namespace Engine {

/// Reads authored values: the plain forms, the short ones that suit writing by hand, assets and
/// references. Unlike a save, content may not name a field that does not exist.
class ContentReader final : public JsonReader {
public:
    /// Where the paths of references start. Null for a file that has no objects.
    struct Scope {
        const PlannedObject* fileRoot;
        const PlannedObject* holder;
    };

    /// A value on the heap whose fields have yet to be read.
    struct Made {
        std::shared_ptr<void> value;
        const TypeInfo* type;
    };

    explicit ContentReader(std::string subject, Scope scope = {})
        : JsonReader(std::move(subject)), scope(scope) {}

    void Read(const JsonValue& json, const TypeInfo& type, void* value) override;

    /// Makes a `declared`, or the registered type derived from it that the "type" key names.
    Made Make(const JsonValue& json, const TypeInfo& declared) const;
    void Fill(const JsonValue& json, const Made& made);

private:
    void OnUnknownField(const std::string& name) override;

    void ReadParsed(const JsonValue& json, const TypeInfo& type, void* value) const;
    void ReadEnumerator(const JsonValue& json, const TypeInfo& type, void* value) const;
    void ReadVector(const JsonValue& json, const TypeInfo& type, void* vector);
    void ReadRotation(const JsonValue& json, Quaternion& rotation);
    void ReadFieldsInOrder(const JsonValue& json, const TypeInfo& type, void* record);
    void ReadOwned(const JsonValue& json, const TypeInfo& type, void* pointer);
    void ReadAssetPath(const JsonValue& json, const TypeInfo& type, void* pointer) const;
    void ReadReference(const JsonValue& json, const TypeInfo& type, void* reference) const;
    const PlannedObject* FindObject(const std::string& path) const;

    /// Puts this field in front of an error from another file.
    template <class Load>
    decltype(auto) Loading(Load load) const;

    Scope scope;
};

}  // namespace Engine
