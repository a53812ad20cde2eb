/*
 * Checks 3D overlap queries, resting contacts and the exchange of momentum, then the distance test
 * between a segment and a triangle on its own. Query tests come in pairs just short of and just
 * past a known gap, which pins the measured distance to about a hundredth. The triangle test has
 * no such known answers and compares with a brute-force search over sample points instead.
 */
#include "engine/physics3d/physics3d.h"

#include <array>
#include <random>

#include "engine/physics3d/triangle_distance.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// An L in the plane z = 1: the square from (0, 0) to (2, 2) without its upper right quarter.
constexpr const char* region = R"({"position": [0, 0, 1], "MeshCollider": {"mesh": {
    "vertices": [[0, 0, 0], [0, 2, 0], [1, 2, 0], [1, 1, 0], [2, 1, 0], [2, 0, 0]],
    "triangles": [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5]}}})";

class Physics3DTest : public Testing::EngineTest {
protected:
    // The capsule runs along z from 0 to 3 and so passes through a mesh lying at z = 1 or 2; only
    // x, y and the radius decide the result.
    int Pierce(float x, float y, float radius) {
        return Physics3D::OverlapCapsule({x, y, 0}, {x, y, 3}, radius, found);
    }

    std::array<Ref<Collider>, 8> found;
};

TEST_F(Physics3DTest, QueriesFindAMeshOnlyWhereItsTrianglesAre) {
    const auto transform = engine.Spawn(region)->GetTransform();
    // This radius reaches several triangles, yet the mesh counts once.
    EXPECT_EQ(Pierce(0.5F, 0.5F, 1), 1);
    EXPECT_EQ(Pierce(1.5F, 0.3F, 0), 1);
    // The middle of the missing quarter is 0.5 from the nearest edges, at x = 1 and y = 1.
    EXPECT_EQ(Pierce(1.5F, 1.5F, 0.49F), 0);
    EXPECT_EQ(Pierce(1.5F, 1.5F, 0.51F), 1);
    EXPECT_EQ(Physics3D::OverlapSphere({1.5F, 0.3F, 0}, 0.99F, found), 0);
    EXPECT_EQ(Physics3D::OverlapSphere({1.5F, 0.3F, 0}, 1.01F, found), 1);
    EXPECT_EQ(Physics3D::OverlapBox({1.5F, 1.5F, 1}, Vector3(0.45F), {}, found), 0);
    // Turned by 45 degrees, the box reaches 0.45 * 1.414 = 0.636 to the side, past the 0.5 that
    // kept it clear before.
    EXPECT_EQ(Physics3D::OverlapBox({1.5F, 1.5F, 1}, Vector3(0.45F), Euler(0, 0, 45), found), 1);
    EXPECT_EQ(Testing::AllocationsDuring([&] { Pierce(0.5F, 0.5F, 0.1F); }), 0);

    // Mirrored, doubled, flattened and turned, a mesh point (x, y) lands at (10 - y, -2x). The
    // missing quarter is now x = 8 to 9 and y = -4 to -2, so the first probe meets the L and the
    // second the gap.
    transform->SetLocalScale({-2, 1, 0});
    transform->SetPositionAndRotation({10, 0, 2}, Euler(0, 0, 90));
    EXPECT_EQ(Pierce(9.5F, -3.5F, 0.1F), 1);
    EXPECT_EQ(Pierce(8.5F, -3.5F, 0.1F), 0);
}

TEST_F(Physics3DTest, EveryQueryMeasuresItsWayToEveryPrimitive) {
    // Each reaches to x = 2.
    const char* shapes[] = {
        R"({"BoxCollider": {"size": [1, 1, 4]}, "rotation": [0, 90, 0]})",
        R"({"SphereCollider": {"center": [-1, 0, 0]}, "scale": [-1, 2, 1]})",
        R"({"CapsuleCollider": {"direction": "X"}, "scale": [2, 1, 1]})",
        R"({"CapsuleCollider": {"radius": 1, "height": 9, "direction": "Z"}, "scale": [1, 2, 1]})"};
    // Scale has to be applied for the reach to hold: the last capsule's radius of 1 is doubled by
    // the y scale, although x, where it is measured, is not scaled.
    for (const char* json : shapes) {
        SCOPED_TRACE(json);
        const auto object = engine.Spawn(json);
        for (const int hits : {0, 1}) {
            const float reach = hits == 1 ? 1.01F : 0.99F;
            // Half the side of a box whose edge, once turned by 45 degrees, points at the shape
            // and reaches exactly as far as the sphere does.
            const float diagonal = reach / std::sqrt(2.0F);
            EXPECT_EQ(Physics3D::OverlapSphere({3, 0, 0}, reach, found), hits);
            EXPECT_EQ(Physics3D::OverlapCapsule({3, -5, -5}, {3, 5, 5}, reach, found), hits);
            EXPECT_EQ(Physics3D::OverlapCapsule({9, 1, 0}, {3, 0, 0}, reach, found), hits);
            EXPECT_EQ(Physics3D::OverlapBox({3, 0, 0}, Vector3(diagonal), Euler(0, 0, 45), found),
                      hits);
        }
        // Lies wholly within each shape and touches no surface, so primitives must count as solid.
        EXPECT_EQ(Physics3D::OverlapSphere({1, 0, 0}, 0.1F, found), 1);
        // Removed at once, or the next shape's misses would find this one.
        DestroyImmediate(object);
    }
}

TEST_F(Physics3DTest, EveryPrimitiveComesToRestOnAMesh) {
    engine.Spawn(R"({"MeshCollider": {"mesh": {
        "vertices": [[-9, 0, -9], [0, 0, 9], [9, 0, -9]], "triangles": [0, 1, 2]}}})");
    for (const std::string shape : {R"("BoxCollider": {})", R"("SphereCollider": {})",
                                    R"("CapsuleCollider": {"direction": "X"})"}) {
        const auto object =
            engine.Spawn(R"({"position": [0, 1, 0], "Rigidbody": {}, )" + shape + "}");
        engine.Run(Testing::Seconds(3));
        EXPECT_NEAR(object->GetTransform()->Position().y, 0.5F, 0.03F) << shape;
        DestroyImmediate(object);
    }
}

TEST_F(Physics3DTest, BodiesShareMomentumByTheirMasses) {
    // The spheres meet and move on together: 1 * 4 / (1 + 3) = 1. The heavy body's collider sits
    // on a child, so the push must reach the body on the parent.
    const auto light = engine.Spawn(R"({"Rigidbody": {"gravityScale": 0}, "SphereCollider": {}})");
    const auto heavy = engine.Spawn(R"({"Rigidbody": {"gravityScale": 0, "mass": 3},
        "position": [0, 0, 5], "children": {"Part": {"position": [0, 0, -3], "SphereCollider": {}}}})");
    light->GetBehaviour<Rigidbody>()->SetVelocity({0, 0, 4});
    engine.Run(Testing::Seconds(1));
    EXPECT_NEAR(heavy->GetBehaviour<Rigidbody>()->Velocity().z, 1, 0.1F);
}

TEST(TriangleDistance, AgreesWithADenseSearch) {
    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<float>(random() % 5); };  // often degenerate
    const auto point = [&] { return Vector3{coordinate(), coordinate(), coordinate()}; };
    constexpr int steps = 24;
    constexpr float coarseness = 0.35F;
    for (int round = 0; round < 100; ++round) {
        // Braces evaluate their elements from left to right, which together with the fixed seed
        // gives the same triangles in every run.
        const Triangle triangle{point(), point(), point()};
        const Vector3 start = point();
        // Every fourth segment is a single point.
        const Vector3 span = round % 4 == 0 ? Vector3() : point() - start;
        float nearest = 100;
        for (int u = 0; u <= steps; ++u) {
            for (int v = 0; u + v <= steps; ++v) {
                // The weights are at least 0 and add up to 1, so each sample lies in the triangle,
                // its corners and edges included.
                const Vector3 weights = Vector3(u, v, steps - u - v) / static_cast<float>(steps);
                const Vector3 to =
                    glm::mat3(triangle[0], triangle[1], triangle[2]) * weights - start;
                // The nearest place on the segment as a fraction of it. With whole coordinates a
                // span that is not zero has a squared length of at least 1, so the max only spares
                // the zero span a division by zero.
                const float share = Clamp01(Dot(to, span) / std::max(SqrMagnitude(span), 1.0F));
                nearest = std::min(nearest, Distance(to, span * share));
            }
        }
        // Samples can only overestimate the true distance, so the triangle must be near at this
        // radius; the thousandth covers rounding.
        EXPECT_TRUE(IsNearTriangle(start, start + span, nearest + 1e-3F, triangle)) << round;
        // Sides are at most 4 * sqrt(3) = 6.93 long, so samples are at most 0.29 apart and the
        // overestimate stays below 0.35. Smaller distances are skipped because the radius would
        // not be positive.
        if (nearest > coarseness) {
            EXPECT_FALSE(IsNearTriangle(start, start + span, nearest - coarseness, triangle))
                << round;
        }
    }
}

}  // namespace
}  // namespace Engine
