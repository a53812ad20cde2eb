#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/tree_plan.h"

namespace Engine {

/// The assets and templates that this run has loaded. Each is entered before its fields are read,
/// so files may refer to one another in a circle: a card to its pipe, and the pipe to its card.
class ContentLibrary {
public:
    std::shared_ptr<Asset> LoadAsset(const std::string& path, const TypeInfo& type);

    /// The root of the built template.
    const PlannedObject& LoadTemplate(const std::string& path);

private:
    struct Record {
        std::weak_ptr<Asset> asset;
        const TypeInfo* type = nullptr;
    };

    std::shared_ptr<Asset> LoadRecord(const std::string& path, const TypeInfo& type);
    std::shared_ptr<Asset> LoadByType(const std::string& path, const TypeInfo& type);

    std::map<std::string, Record> records;
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<Asset>> otherAssets;
    std::map<std::string, TreePlan> templates;
    /// The records being read since the last template began. They must not hold one another in a
    /// circle, which would never be freed.
    std::vector<std::string> recordsBeingRead;
};

}  // namespace Engine
