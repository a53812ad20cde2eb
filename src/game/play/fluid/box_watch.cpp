/*
 * Maps physics hits to entities, one for one and in order, in a single reused list. Update walks
 * that list while it calls `onEntered`, so the callback must not call EntitiesOf.
 */
#include "game/play/fluid/box_watch.h"

#include "engine/core/run_local.h"

namespace TheGame::Scripts::Fluid::BoxWatch {
namespace {

struct Scratch {
    std::vector<Entity> entities;
};

}  // namespace

std::span<const Entity> EntitiesOf(Hits hits) {
    std::vector<Entity>& entities = Engine::RunLocal<Scratch>().entities;
    entities.clear();
    for (const auto hit : hits) entities.push_back(QrnGetEntity(hit));
    return entities;
}

}  // namespace TheGame::Scripts::Fluid::BoxWatch
