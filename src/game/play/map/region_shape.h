#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/property_block.h"
#include "engine/scene/behaviour.h"

namespace TheGame::Scripts::WorldMap {

/// One of the strips that surround a region: beach, cliff, foam or shallows. Neighbouring fields
/// cover it, so it shows only along the coast, and an island needs no outline of its own.
struct ShoreBand {
    Engine::Ref<Engine::MeshFilter> band;
    float width = 0;

    ENGINE_DESCRIBE(ShoreBand, (), band, width)
};

/// Gives a region its field, collider, shore and plants from one list of corners, which is then
/// all that a level says of its look.
class RegionShape final : public Engine::Behaviour {
public:
    /// The field's material property that the plants grow by, 0 to 1.
    static constexpr Engine::Property growth{"_Growth"};

    void OnValidate() override { Build(); }
    /// Reports an outline that cannot make a field while the file that gives it is still known.
    /// Such a region is left without a field, collider, shore or plants.
    void OnAfterRead() const;

    std::vector<Engine::Vector2> outline;  ///< in either direction; it must not cross itself
    std::vector<ShoreBand> shores;
    Engine::Ref<Engine::MeshRenderer> plants;  ///< grows by the field's growth

private:
    void Awake() override;
    void LateUpdate() override;

    /// Why the outline cannot make a field, or nothing.
    std::string Problem() const;
    void Build() const;

    ENGINE_DESCRIBE(RegionShape, (Engine::Behaviour), outline, shores, plants)
};

}  // namespace TheGame::Scripts::WorldMap
