#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Object;
struct Asset;
struct TypeInfo;

/// Types refer to each other through their `TypeOf` function, so that a type may contain itself.
using TypeGetter = const TypeInfo& (*)();

/// How a value is laid out, and so which of `TypeInfo`'s operations apply to it.
enum class TypeKind {
    Opaque,  ///< can be copied whole at most
    Bool,
    Integer,
    Float,
    Double,
    String,
    Enum,
    Vector,      ///< `floatCount` floats
    Quaternion,  ///< an `Engine::Quaternion`
    Record,      ///< a described type
    List,        ///< `std::vector` or `std::array`
    Map,         ///< keyed by strings
    Optional,
    Shared,     ///< a `std::shared_ptr` to anything but an asset; a clone gets a copy of its own
    Asset,      ///< a `std::shared_ptr` to an asset
    Reference,  ///< a `Ref`
};

// In the three kinds of member, `owner` points at an object of the type that lists the member, and
// is ignored for a static one. A boxed value of the wrong type throws `std::bad_any_cast`.

struct FieldInfo {
    std::string_view name;
    TypeGetter type;
    bool isStatic;
    std::function<void*(void* owner)> address;
};

struct PropertyInfo {
    std::string_view name;
    std::function<std::any(void* owner)> get;
    std::function<void(void* owner, const std::any& value)> set;  ///< empty when read-only
};

struct MethodInfo {
    std::string_view name;
    /// Empty for a method without a result. Throws `std::invalid_argument` on a wrong count.
    std::function<std::any(void* owner, std::span<const std::any> arguments)> call;
    std::vector<std::type_index> markers;

    bool HasMarker(std::type_index marker) const;
};

/// What is known of a type at run time; see `TypeOf`. Operations that do not apply are null.
struct TypeInfo {
    struct Base {
        TypeGetter type;
        void* (*upcast)(void* derived);
    };
    struct Enumerator {
        std::string_view name;
        std::int64_t value;
    };

    explicit TypeInfo(const std::type_info& type);

    std::type_index id;
    std::string name;      ///< without namespaces
    std::string fullName;  ///< with them
    TypeKind kind = TypeKind::Opaque;

    // Any kind.
    std::shared_ptr<void> (*makeShared)() = nullptr;
    std::unique_ptr<Object> (*makeObject)() = nullptr;  ///< for engine objects
    void (*assign)(void* to, const void* from) = nullptr;
    std::any (*box)(const void* value) = nullptr;
    void (*unbox)(void* to, const std::any& from) = nullptr;
    /// The type's own `static T Parse(std::string_view)`, which throws on bad text.
    void (*parse)(void* to, std::string_view text) = nullptr;
    /// For an asset type: a value from `makeShared`, seen as an asset.
    std::shared_ptr<Asset> (*asAsset)(const std::shared_ptr<void>& value) = nullptr;
    /// An asset type's own `static std::shared_ptr<T> FromFile(const std::string& path)`.
    std::shared_ptr<Asset> (*fromFile)(const std::string& path) = nullptr;

    // Integer and Enum. `setInteger` is false for a number that the type cannot hold.
    std::int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, std::int64_t number) = nullptr;
    std::vector<Enumerator> enumerators;

    // Vector.
    int floatCount = 0;

    // Record: the type's own members; see the searches below for inherited ones.
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    void (*beforeWrite)(void* record) = nullptr;  ///< the type's `OnBeforeWrite()`
    void (*afterRead)(void* record) = nullptr;    ///< the type's `OnAfterRead()`

    // List, Map, Optional, Shared and Asset.
    TypeGetter element = nullptr;
    void (*clear)(void* container) = nullptr;

    // List and Optional, which is a list of at most one. `resize` is false for a size it cannot
    // take.
    std::size_t (*size)(const void* list) = nullptr;
    bool (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    // Map. `entry` adds the key when it is missing.
    std::vector<std::string> (*keys)(const void* map) = nullptr;
    void* (*entry)(void* map, const std::string& key) = nullptr;

    // Shared and Asset. The value is seen as an `element`; `heldType` is its most derived type.
    void* (*held)(const void* pointer) = nullptr;
    std::type_index (*heldType)(const void* pointer) = nullptr;
    void* (*wholeHeld)(const void* pointer) = nullptr;
    void (*hold)(void* pointer, const std::shared_ptr<void>& value) = nullptr;
    /// Asset: false when the asset is not an `element`.
    bool (*holdAsset)(void* pointer, const std::shared_ptr<Asset>& asset) = nullptr;

    // Reference. `setTarget` is false, and changes nothing, for an object of the wrong type.
    std::string targetName;
    Object* (*getTarget)(const void* reference) = nullptr;
    bool (*setTarget)(void* reference, Object* object) = nullptr;

    /// Whether this is that type or derives from it.
    bool Is(std::type_index other) const;

    /// An object of this type seen as one of its bases; null when it has no such base.
    void* Upcast(void* object, std::type_index base) const;

    /// Calls `visit(type, part)` for this type and then for all its bases, depth first, with the
    /// part of `object` that is of that type. A null `object` gives null parts.
    void ForEachPart(void* object, const std::function<void(const TypeInfo&, void*)>& visit) const;

    /// A member, own or inherited, and the part of the object to use it on.
    template <class Info>
    struct Found {
        const Info* info = nullptr;
        void* owner = nullptr;

        explicit operator bool() const { return info != nullptr; }
    };

    Found<FieldInfo> FindField(std::string_view fieldName, void* object = nullptr) const;
    Found<PropertyInfo> FindProperty(std::string_view propertyName, void* object = nullptr) const;
    std::vector<Found<MethodInfo>> AllMethods(void* object = nullptr) const;
};

/// A type's name as the source spells it, with and without its namespaces.
std::string FullTypeName(std::type_index type);
std::string SimpleTypeName(std::type_index type);

}  // namespace Engine
