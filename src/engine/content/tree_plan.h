#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content_place.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct PlannedObject;

/// What one file says of one object.
struct Description {
    const JsonValue* json;
    ContentPlace place;
    const PlannedObject* fileRoot;  ///< where the paths in this description start
};

/// An object to be built, with everything that is said of it.
struct PlannedObject {
    std::string key;  ///< its name, and a "#suffix" if a sibling shares the name
    const PlannedObject* parent = nullptr;
    std::list<PlannedObject> children;
    std::vector<Description> descriptions;  ///< the innermost template's first; later ones win

    // Set by the builder.
    Ref<SceneObject> object;
    std::map<std::string, Ref<Behaviour>, std::less<>> behaviours;  ///< by key

    /// The object at a path of keys, "." and "..", or null.
    const PlannedObject* Find(std::string_view path) const;
};

/// The key without its "#suffix".
std::string NameOfKey(const std::string& key);

/// A scene or template file with its instances expanded and its overrides put where they apply.
class TreePlan {
public:
    /// Throws `ContentError`.
    explicit TreePlan(const std::string& path);
    TreePlan(const TreePlan&) = delete;
    TreePlan& operator=(const TreePlan&) = delete;

    PlannedObject root;

private:
    void DescribeByFile(PlannedObject& object, const std::string& path);
    void Describe(PlannedObject& object, const Description& description);
    void ExpandTemplate(PlannedObject& object, const Description& description);
    void AddChildren(PlannedObject& object, const Description& description);
    void ApplyOverrides(PlannedObject& object, const Description& description);

    std::map<std::string, JsonValue> files;
    std::vector<std::string> filesBeingExpanded;
};

}  // namespace Engine
