/*
 * Loads assets and templates and hands the same one to everyone who asks. Assets are held weakly
 * and read again once their last user has let go, whereas built templates stay. Records are
 * entered before their fields are read, and the chain of records in progress tells when one would
 * contain itself. Loading a template sets that chain aside until the template is built.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <utility>

#include "engine/content/content_reader.h"
#include "engine/content/tree_builder.h"

namespace Engine {
namespace {

/// Gives a variable another value until the end of the scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable(variable), before(std::exchange(variable, std::move(value))) {}
    // A copy would restore the variable a second time.
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable = std::move(before); }

private:
    T& variable;
    T before;
};

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

}  // namespace

std::shared_ptr<Asset> ContentLibrary::LoadAsset(const std::string& path, const TypeInfo& type) {
    return path.ends_with(".json") ? LoadRecord(NormalPath(path), type)
                                   : LoadByType(NormalPath(path), type);
}

std::shared_ptr<Asset> ContentLibrary::LoadRecord(const std::string& path, const TypeInfo& type) {
    const ContentPlace place{path};
    // Comes before the cache, which already has the unfinished record and would hand it out.
    if (std::ranges::count(recordsBeingRead, path) > 0) place.Fail("contains itself");
    // The map keeps this reference valid while Fill enters further records.
    Record& entry = records[path];
    if (auto loaded = entry.asset.lock()) {
        if (!entry.type->Is(type.id))
            place.Fail("is a " + entry.type->name + ", not a " + type.name);
        return loaded;
    }

    std::vector<std::string> chain = recordsBeingRead;
    chain.push_back(path);
    const ScopedValue reading(recordsBeingRead, std::move(chain));
    const JsonValue json = ReadJsonFile(path);
    try {
        ContentReader reader(type.name);
        const ContentReader::Made made = reader.Make(json, type);
        std::shared_ptr<Asset> asset = made.type->asAsset(made.value);
        asset->name = StemOf(path);
        entry = {asset, made.type};
        reader.Fill(json, made);
        return asset;
    } catch (const std::exception& error) {
        // Takes the unfinished asset out again, so that the next load reads the file anew.
        entry = {};
        place.Fail(error.what());
    }
}

std::shared_ptr<Asset> ContentLibrary::LoadByType(const std::string& path, const TypeInfo& type) {
    // The type is part of the key, so one file can be loaded as several types, each with its own
    // asset.
    std::weak_ptr<Asset>& entry = otherAssets[{path, type.id}];
    if (auto loaded = entry.lock()) return loaded;

    const ContentPlace place{path};
    if (!type.fromFile) place.Fail("a " + type.name + " has to be a .json file");
    std::shared_ptr<Asset> asset;
    try {
        asset = type.fromFile(path);
    } catch (const ContentError&) {
        // Passed on unchanged, whereas other errors are given the path in front.
        throw;
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
    if (!asset) place.Fail("is not a " + type.name);
    if (asset->name.empty()) asset->name = StemOf(path);
    entry = asset;
    return asset;
}

const PlannedObject& ContentLibrary::LoadTemplate(const std::string& path) {
    // Entered before it is built, so a template that leads back to itself finds this entry and is
    // not built again.
    const auto [entry, isNew] = templates.try_emplace(NormalPath(path), path);
    if (isNew) {
        // With an empty chain, the template may use a record that is still being read: the check
        // for circles lets it through and the cache gives the unfinished asset.
        const ScopedValue reading(recordsBeingRead, {});
        try {
            BuildTemplate(entry->second);
        } catch (const ContentError&) {
            templates.erase(entry);
            throw;
        }
    }
    return entry->second.root;
}

}  // namespace Engine
