#include "engine/physics2d/query_index2d.h"

#include <utility>

namespace Engine {
namespace {

b2AABB BoundsOf(const b2Fixture& fixture) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return bounds;
}

}  // namespace

QueryIndex2D::Entry QueryIndex2D::Add(b2Fixture& fixture, int layer) {
    if (!layers[layer]) layers[layer] = std::make_unique<Layer>();
    used = used | LayerMask::Of(layer);

    auto& [tree, bounds] = *layers[layer];
    const b2AABB box = BoundsOf(fixture);
    const int proxy = tree.CreateProxy(box, &fixture);
    if (proxy >= std::ssize(bounds)) bounds.resize(2 * (static_cast<std::size_t>(proxy) + 1));
    bounds[proxy] = box;
    return {&fixture, layer, proxy};
}

void QueryIndex2D::Remove(const Entry& entry) {
    layers[entry.layer]->tree.DestroyProxy(entry.proxy);
}

void QueryIndex2D::Update(const Entry& entry) {
    auto& [tree, bounds] = *layers[entry.layer];
    const b2AABB box = BoundsOf(*entry.fixture);
    const b2AABB before = std::exchange(bounds[entry.proxy], box);
    if (tree.GetFatAABB(entry.proxy).Contains(box)) return;

    // The tree leaves room for a few more moves like the one it is told of. Twice that room halves
    // its work for a steady mover; after a jump none is of use.
    const float foresight = b2TestOverlap(box, before) ? 2 : 0;
    tree.MoveProxy(entry.proxy, box, foresight * (box.GetCenter() - before.GetCenter()));
}

}  // namespace Engine
