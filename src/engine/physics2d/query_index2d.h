#pragma once

#include <box2d/box2d.h>

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/scene/layers.h"

namespace Engine {

/// Where the fixtures are, for queries. The solver's own tree holds all layers together, so that a
/// search for a few drops would wade through every wall; here each layer has a tree to itself.
class QueryIndex2D {
public:
    struct Entry {
        b2Fixture* fixture;
        int layer;
        int proxy;
    };

    Entry Add(b2Fixture& fixture, int layer);
    void Remove(const Entry& entry);
    /// After the fixture's body has moved or its shape has changed.
    void Update(const Entry& entry);

    /// Calls `visit(b2Fixture&)` for each fixture whose bounds meet the box, until it returns
    /// false.
    template <class Visitor>
    void Search(const b2AABB& box, LayerMask mask, Visitor visit) const {
        for (auto left = (mask & used).bits; left != 0; left &= left - 1) {
            const Layer& layer = *layers[std::countr_zero(left)];
            Searcher<Visitor> searcher{layer, box, visit};
            layer.tree.Query(&searcher, box);
        }
    }

private:
    struct Layer {
        b2DynamicTree tree;
        std::vector<b2AABB> bounds;  ///< by proxy; the tree's own are loose
    };

    template <class Visitor>
    struct Searcher {
        const Layer& layer;
        const b2AABB& box;
        Visitor& visit;

        bool QueryCallback(int proxy) const {
            return !b2TestOverlap(layer.bounds[proxy], box) ||
                   visit(*static_cast<b2Fixture*>(layer.tree.GetUserData(proxy)));
        }
    };

    std::array<std::unique_ptr<Layer>, Layers::count> layers;
    LayerMask used;
};

}  // namespace Engine
