/*
 * Turns authored grids and elements into runtime components, filling in what is not authored: the
 * cells, the transform and the grid's entity.
 */
#include "game/plugins/grid/grid_serialized.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"

namespace QuarnPlugins::Grid {

namespace Binding = Quarn::QuarnEcsIntegration;
using Quarn::Ecs::ComponentValue, Quarn::Ecs::World;

ComponentValue GridSerialized::GetComponentData(World& /*world*/) {
    GridComp grid = component;
    // Checked before the cast below, which would turn a negative size into a huge count.
    if (grid.sizeX < 0 || grid.sizeZ < 0) {
        throw std::invalid_argument(GetSceneObject()->Name() +
                                    ": a grid's size cannot be negative");
    }
    // Copies of the component share this one vector, so a write through one shows in the others.
    grid.cells = std::make_shared<std::vector<Entity>>(
        static_cast<std::size_t>(grid.sizeX) * grid.sizeZ, Entity::Null);
    grid.transform = GetTransform();
    return grid;
}

ComponentValue GridPositionSerialized::GetComponentData(World& /*world*/) {
    GridPositionComp position = component;
    // Without a grid the element gets the null entity, which GridSystem::PlaceElements reports.
    position.grid =
        grid ? Binding::GameObjectEntity::Require(grid->GetSceneObject())->entity : Entity::Null;
    return position;
}

void GridPositionSerialized::FindGrid() {
    grid = Engine::FindBehaviour<GridSerialized>();
}

void GridPositionSerialized::DescribeMore(Engine::TypeBuilder<GridPositionSerialized>& type) {
    type.Mark<Binding::OnResetAttribute>("FindGrid");
}

}  // namespace QuarnPlugins::Grid
