#pragma once

#include <string>

#include "engine/storage/json_value.h"

namespace Engine {

/// Reads JSON into values of any reflected type. It knows the forms that `Json::Write` writes; a
/// derived reader adds its own. A value that does not fit throws a `JsonError` naming the field.
class JsonReader {
public:
    /// `subject` is what messages call the outermost value.
    explicit JsonReader(std::string subject) : place(std::move(subject)) {}
    virtual ~JsonReader() = default;

    virtual void Read(const JsonValue& json, const TypeInfo& type, void* value);

    /// Reads an object's members into a record, without running the record's own hook.
    void ReadFields(const JsonValue& json, const TypeInfo& type, void* record);

protected:
    virtual void OnUnknownField(const std::string& /*name*/) {}

    /// Reads a part of the current value; `step` is how the place is extended, as in "[2]".
    void ReadPart(const std::string& step, const JsonValue& json, const TypeInfo& type, void* part);
    void ReadFloats(const JsonValue& json, std::span<float> floats);

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void Expected(const std::string& what, const JsonValue& json) const;

private:
    bool ReadBool(const JsonValue& json) const;
    double ReadDouble(const JsonValue& json) const;
    float ReadFloat(const JsonValue& json) const;
    void ReadInteger(const JsonValue& json, const TypeInfo& type, void* value) const;
    void ReadBools(const JsonValue& json, std::vector<bool>& bools) const;
    void ReadList(const JsonValue& json, const TypeInfo& type, void* list);
    void ReadMap(const JsonValue& json, const TypeInfo& type, void* map);
    void ReadOptional(const JsonValue& json, const TypeInfo& type, void* optional);
    void ReadShared(const JsonValue& json, const TypeInfo& type, void* pointer);

    std::string place;
};

}  // namespace Engine
