/*
 * Expands a scene or template file into a tree of planned objects, each with a list of the
 * descriptions that apply to it. Describe does the work by recursion: a template is expanded
 * first, then the object's own description is added, then its children, then the overrides. That
 * order is what lets later descriptions win. The descriptions point into the JSON held in `files`,
 * so they are good for as long as the plan lives.
 */
#include "engine/content/tree_plan.h"

#include <algorithm>

namespace Engine {
namespace {

/// The entries under a key that holds objects by name; none when the key is absent.
const JsonValue::object_t& EntriesOf(const Description& description, const std::string& key) {
    // Static, because the caller gets a reference that must outlast this call.
    static const JsonValue::object_t none;
    const auto found = description.json->find(key);
    if (found == description.json->end()) return none;
    if (!found->is_object()) description.place.Fail(key + " must hold objects by name");
    return found->get_ref<const JsonValue::object_t&>();
}

bool IsUsableInPaths(const std::string& key) {
    // A slash separates the steps of a path, and a leading dot would clash with "." and "..".
    return !key.empty() && !key.starts_with('.') && !key.ends_with(".json") &&
           key.find_first_of("/:") == std::string::npos;
}

}  // namespace

const PlannedObject* PlannedObject::Find(std::string_view path) const {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "a/b" the step is "a" and the rest starts at 2, giving "b". For "a" alone the start is
    // held to 1, the length, since substr throws beyond the end.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    // Empty steps are skipped, so "a//b" finds the same object as "a/b".
    if (step.empty() || step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    const auto child = std::ranges::find(children, step, &PlannedObject::key);
    return child == children.end() ? nullptr : child->Find(rest);
}

std::string NameOfKey(const std::string& key) {
    return key.substr(0, key.find('#'));
}

TreePlan::TreePlan(const std::string& path) {
    // "scenes/start.json" gives the key "start".
    root.key = std::filesystem::path(path).stem();
    DescribeByFile(root, NormalPath(path));
}

void TreePlan::DescribeByFile(PlannedObject& object, const std::string& path) {
    // A file used by many instances is read once. Map entries stay put as more are added, so
    // descriptions can keep pointers to them.
    if (!files.contains(path)) files.emplace(path, ReadJsonFile(path));
    filesBeingExpanded.push_back(path);
    Describe(object, {&files.at(path), {path}, &object});
    filesBeingExpanded.pop_back();
}

void TreePlan::Describe(PlannedObject& object, const Description& description) {
    if (!description.json->is_object()) description.place.Fail("must be an object");
    if (description.json->contains("template")) ExpandTemplate(object, description);
    object.descriptions.push_back(description);
    AddChildren(object, description);
    ApplyOverrides(object, description);
}

void TreePlan::ExpandTemplate(PlannedObject& object, const Description& description) {
    const ContentPlace& place = description.place;
    const JsonValue& given = description.json->at("template");
    if (!given.is_string()) place.Fail("template must be a path");
    // An object's own description is added after its template is expanded, so any already present
    // means that this one comes from an override.
    if (!object.descriptions.empty()) place.Fail("an override cannot name a template");

    const std::string path = NormalPath(given.get<std::string>());
    if (!Content::Locate(path)) place.Fail("there is no template " + Quoted(path));
    // The list holds just the files now being expanded, each inside the one before. Two sibling
    // instances of one template are therefore allowed, while a.json within b.json within a.json is
    // caught.
    if (std::ranges::count(filesBeingExpanded, path) > 0) place.Fail(path + " contains itself");
    DescribeByFile(object, path);
}

void TreePlan::AddChildren(PlannedObject& object, const Description& description) {
    for (const auto& [key, json] : EntriesOf(description, "children")) {
        const ContentPlace place = description.place.Child(key);
        if (!IsUsableInPaths(key)) description.place.Fail(Quoted(key) + " cannot be a name");
        if (object.Find(key)) place.Fail("comes with the template; change it under \"overrides\"");
        // A list keeps its elements in place as it grows, which the parent and fileRoot pointers
        // rely on.
        object.children.push_back({key, &object});
        Describe(object.children.back(), {&json, place, description.fileRoot});
    }
}

void TreePlan::ApplyOverrides(PlannedObject& object, const Description& description) {
    for (const auto& [path, json] : EntriesOf(description, "overrides")) {
        // An override may reach the object itself or what lies below it, never upwards.
        const PlannedObject* target =
            path.find("..") == std::string::npos ? object.Find(path) : nullptr;
        if (!target) description.place.Fail("there is no " + Quoted(path) + " to override");
        // Find is const, but its target belongs to this plan, which is still being changed. The
        // file root stays that of the overriding file, so paths in the override start there.
        Describe(const_cast<PlannedObject&>(*target),
                 {&json, description.place.Child(path), description.fileRoot});
    }
}

}  // namespace Engine
