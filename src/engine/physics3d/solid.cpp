/*
 * Turns sizes, meshes and a placement matrix into Bullet collision objects that can say whether a
 * probe touches them. The box, sphere and capsule factories work the scale into the shape and
 * leave only a move and a turn in `poseInActor`. The surface works the whole placement into its
 * vertices, so its `poseInActor` stays the identity. Both kinds of solid test in the pose of
 * `getWorldTransform()`, which must be up to date before a query.
 */
#include "engine/physics3d/solid.h"

#include <algorithm>
#include <vector>

#include "engine/physics/checks.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// Bullet rounds corners off by a margin, and is slow and unsteady without one.
constexpr float margin = 0.002F;

// The comparison is false for NaN, so a NaN length is refused here as well.
bool IsUsable(float length) {
    return length >= Checks::leastLength && Checks::IsSound(length);
}

// These are the lengths of the matrix's first three columns, so a mirroring is lost: a column (-2,
// 0, 0) gives 2.
Vector3 ScaleOf(const Matrix4& placement) {
    return {Magnitude(placement[0]), Magnitude(placement[1]), Magnitude(placement[2])};
}

class ConvexSolid final : public Solid {
public:
    ConvexSolid(std::unique_ptr<btConvexShape> owned, const Matrix4& placement,
                const Quaternion& rotation)
        : shape(std::move(owned)) {
        // Bullet keeps only the bare pointer; the `shape` member owns what it points at.
        setCollisionShape(shape.get());
        poseInActor = ToBullet(Vector3(placement[3]), rotation);
    }

    bool Touches(const Probe3D& probe) const override {
        return probe.Touches(*shape, getWorldTransform());
    }

private:
    std::unique_ptr<btConvexShape> shape;
};

/// Scale and mirroring are worked into its own copy of the vertices.
class SurfaceSolid final : public Solid {
public:
    // `vertices.front()` needs at least one vertex. Each triangle is three ints in a row, hence
    // the stride and the division by 3.
    SurfaceSolid(std::vector<Vector3> placed, std::vector<int> triangles)
        : vertices(std::move(placed)),
          indices(std::move(triangles)),
          source(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                 static_cast<int>(vertices.size()), &vertices.front().x, sizeof(Vector3)),
          shape(&source, /*useQuantizedAabbCompression=*/true),
          tree(*shape.getOptimizedBvh()),
          nodes(&shape.getOptimizedBvh()->getQuantizedNodeArray()[0]) {
        shape.setMargin(margin);
        setCollisionShape(&shape);
    }

    // Bullet's own walk of the tree cannot be stopped at the first triangle that touches.
    bool Touches(const Probe3D& probe) const override {
        // The tree's boxes are in the mesh's own space, so the probe's box is brought there.
        const Probe3D::Box bounds = probe.BoundsIn(getWorldTransform());
        std::array<unsigned short, 3> min{};
        std::array<unsigned short, 3> max{};
        // The minimum is rounded down and the maximum up, so the coarse box still covers the real
        // one. Clamping can make a probe outside the mesh seem near its edge, which the exact test
        // then settles.
        tree.quantizeWithClamp(min.data(), bounds.min, 0);
        tree.quantizeWithClamp(max.data(), bounds.max, 1);

        // An inner node's escape index counts the nodes of its subtree, itself included.
        const auto size = [](const btQuantizedBvhNode& node) {
            return node.isLeafNode() ? 1 : node.getEscapeIndex();
        };
        for (const auto *node = nodes, *end = nodes + size(*nodes); node < end;) {
            const bool near = testQuantizedAabbAgainstQuantizedAabb(
                min.data(), max.data(), node->m_quantizedAabbMin, node->m_quantizedAabbMax);
            if (near && node->isLeafNode() && probe.Touches(InWorld(node->getTriangleIndex()))) {
                return true;
            }
            // A near node is followed by its first child or, after a leaf, by the next subtree. A
            // far one is jumped over whole: an inner node with two leaves has size 3, so the walk
            // goes 3 on.
            node += near ? 1 : size(*node);
        }
        return false;
    }

private:
    // Triangle 2, for example, takes its corners from indices 6, 7 and 8.
    Triangle InWorld(int triangle) const {
        const auto corner = [&](int i) {
            return FromBullet(getWorldTransform() * ToBullet(vertices[indices[3 * triangle + i]]));
        };
        return {corner(0), corner(1), corner(2)};
    }

    // Bullet reads both arrays in place through `source`, and `shape` reads `source`. The order of
    // these members is thus the order of construction, and neither vector may be resized
    // afterwards.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray source;
    btBvhTriangleMeshShape shape;
    const btOptimizedBvh& tree;
    const btQuantizedBvhNode* nodes;  ///< depth first, so a subtree is a run
};

}  // namespace

std::unique_ptr<Solid> Solid::Box(const Vector3& size, const Matrix4& placement) {
    const Vector3 half = size * ScaleOf(placement) / 2.0F;
    if (!IsUsable(half.x) || !IsUsable(half.y) || !IsUsable(half.z)) return nullptr;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet counts the margin as part of a box's half extents, so it must not exceed the
    // thinnest: a half extent of 0.001 brings it down to 0.001.
    box->setMargin(std::min({margin, half.x, half.y, half.z}));
    // A box is its own mirror image, so two of its axes settle it.
    const Quaternion rotation =
        LookRotation(glm::normalize(Vector3(placement[2])), glm::normalize(Vector3(placement[1])));
    return std::make_unique<ConvexSolid>(std::move(box), placement, rotation);
}

// A sphere cannot be stretched, so the largest scale wins: radius 0.5 under scale (1, 2, 3)
// becomes 1.5.
std::unique_ptr<Solid> Solid::Sphere(float radius, const Matrix4& placement) {
    const Vector3 scale = ScaleOf(placement);
    const float scaled = radius * std::max({scale.x, scale.y, scale.z});
    if (!IsUsable(scaled)) return nullptr;
    return std::make_unique<ConvexSolid>(std::make_unique<btSphereShape>(scaled), placement,
                                         Quaternion());
}

std::unique_ptr<Solid> Solid::Capsule(float radius, float height, int axis,
                                      const Matrix4& placement) {
    const Vector3 scale = ScaleOf(placement);
    // The two axes across the capsule widen it. With radius 0.5, height 2, axis 1 and scale (1, 3,
    // 2), `scaled` is 1 and `shaft` is 2 * 3 - 2 = 4.
    const float scaled = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // `height` includes the round ends, while Bullet wants only the length between their centers.
    // A capsule too short for its ends becomes a sphere.
    const float shaft = std::max(height * scale[axis] - 2 * scaled, 0.0F);
    if (!IsUsable(scaled) || !Checks::IsSound(shaft)) return nullptr;
    // Bullet's capsule stands along the y axis and has to be turned to the chosen one. Without a
    // shaft the turn makes no difference, and the column may have no length to give a direction.
    const Quaternion rotation =
        shaft > 0 ? FromToRotation(Axis::up, Vector3(placement[axis])) : Quaternion();
    return std::make_unique<ConvexSolid>(std::make_unique<btCapsuleShape>(scaled, shaft), placement,
                                         rotation);
}

std::unique_ptr<Solid> Solid::Surface(const Mesh& mesh, const Matrix4& placement) {
    const Vector3 scale = ScaleOf(placement);
    // A mesh flattened along one axis is still a surface; along two it is only a line.
    const auto axesLeft = (scale.x > 0 ? 1 : 0) + (scale.y > 0 ? 1 : 0) + (scale.z > 0 ? 1 : 0);
    if (mesh.Triangles().empty() || axesLeft < 2) return nullptr;
    std::vector<Vector3> vertices = mesh.Vertices();
    for (Vector3& vertex : vertices) {
        vertex = Vector3(placement * Vector4(vertex, 1));
        // The check follows the transform, so it sees the numbers that Bullet will get.
        Checks::RequireSound(vertex, "a vertex");
    }
    return std::make_unique<SurfaceSolid>(std::move(vertices), mesh.Triangles());
}

}  // namespace Engine
