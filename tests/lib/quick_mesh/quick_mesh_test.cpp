/*
 * Generates a plane, a bent strip and a rounded cube on scene objects and checks the resulting
 * vertex and index arrays. The strip and the cube share a check that triangle winding agrees with
 * the stored normals. The cube is also tested for holes by matching up its edges.
 */
#include <set>

#include "engine/scene/scene_object.h"
#include "lib/quick_mesh/curved_plane_quick_mesh.h"
#include "lib/quick_mesh/plane_quick_mesh.h"
#include "lib/quick_mesh/rounded_cube_quick_mesh.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuarnLib::QuickMesh;

using QuickMeshes = EngineTest;

void ExpectFacesAlongNormals(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices()[mesh.Triangles()[i + n]]; };
        // The corner order decides which way the cross product points; it is compared with the
        // normal at the triangle's first corner only.
        const Vector3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(Dot(facing, mesh.Normals()[mesh.Triangles()[i]]), 0) << i;
    }
}

TEST_F(QuickMeshes, APlaneIsGeneratedOnWaking) {
    const Mesh& mesh = *SceneObject::Create()->AddBehaviour<PlaneQuickMesh>()->mesh;
    EXPECT_THAT(
        mesh.Vertices(),
        AreAt<Vector3>({{-0.5F, 0, -0.5F}, {0.5F, 0, -0.5F}, {-0.5F, 0, 0.5F}, {0.5F, 0, 0.5F}}));
    EXPECT_THAT(mesh.Triangles(), testing::ElementsAre(0, 2, 1, 1, 2, 3));
}

TEST_F(QuickMeshes, AStripBendsThroughAQuarterCircle) {
    const auto strip = SceneObject::Create()->AddBehaviour<CurvedPlaneQuickMesh>();
    strip->extraVrtxNumber = 0;
    strip->Generate();
    // Ten vertices make five rows of two. Row 2 of 0 to 4 lies halfway round, at 45 degrees, and
    // 0.5 * sin(45°) = 0.353553; row 3 has v = 3/4.
    ASSERT_EQ(strip->mesh->Vertices().size(), 10U);
    EXPECT_THAT(strip->mesh->Vertices()[4], IsAt(-0.5F, -0.353553F, 0.353553F));
    EXPECT_THAT(strip->mesh->Uvs()[7], IsAt(1, 0.75F));
    ExpectFacesAlongNormals(*strip->mesh);
}

TEST_F(QuickMeshes, TheRoundedCubeIsClosedAndFacesOutward) {
    const auto cube = SceneObject::Create()->AddBehaviour<RoundedCubeQuickMesh>();
    cube->ySize = 2;
    // The counts fit Euler's formula for a closed surface: 56 vertices - 162 edges + 108 triangles
    // = 2.
    for (const auto& [extra, vertexCount, triangleCount] :
         {std::array{0, 56, 108}, {1, 152, 300}, {3, 488, 972}}) {
        cube->extraVrtxNumber = extra;
        cube->Generate();
        const Mesh& mesh = *cube->mesh;
        const std::vector<int>& indices = mesh.Triangles();
        ASSERT_EQ(std::ssize(mesh.Vertices()), vertexCount);
        ASSERT_EQ(std::ssize(indices), triangleCount * 3);
        ExpectFacesAlongNormals(mesh);
        for (int i = 0; i < vertexCount; ++i)
            EXPECT_GT(Dot(mesh.Normals()[i], mesh.Vertices()[i]), 0);

        std::set<std::pair<int, int>> edges;
        // Edges are directed. One used twice in the same direction would collapse in the set and
        // leave it smaller than the index list; one without its reverse borders a hole.
        for (std::size_t i = 0; i < indices.size(); ++i)
            edges.emplace(indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]);
        EXPECT_EQ(edges.size(), indices.size());
        for (const auto& [from, to] : edges) EXPECT_TRUE(edges.contains({to, from}));
    }
}

}  // namespace
