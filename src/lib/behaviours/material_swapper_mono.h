#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace QuarnLib::Mono {

struct MaterialPair {
    std::shared_ptr<Engine::Material> material;
    std::shared_ptr<Engine::Material> swapWithMaterial;

    ENGINE_DESCRIBE(MaterialPair, (), material, swapWithMaterial)
};

/// Lists which material stands in for which. It swaps nothing itself.
class MaterialSwapperMono final : public Engine::Behaviour {
public:
    std::vector<MaterialPair> materialPairs;

    ENGINE_DESCRIBE(MaterialSwapperMono, (Engine::Behaviour), materialPairs)
};

}  // namespace QuarnLib::Mono
