/*
 * Checks meshes as data, without drawing: those loaded from JSON, the built-in primitives,
 * combined ones and a baked skinned pose. Load rewrites one content file and loads it anew, so a
 * test can go through several outlines. Faces turns the triangles into centres and area-weighted
 * normals, from which the tests read winding, filled area and outwardness.
 */
#include "engine/render/mesh.h"

#include "engine/content/content.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each triangle's centre, and its front-facing normal times its area.
std::vector<std::pair<Vector3, Vector3>> Faces(const Mesh& mesh) {
    std::vector<std::pair<Vector3, Vector3>> faces;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Triangles()[i + n]]; };
        faces.emplace_back((corner(0) + corner(1) + corner(2)) / 3.0F,
                           Cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0F);
    }
    return faces;
}

class MeshTest : public Testing::EngineTest {
protected:
    std::shared_ptr<Mesh> Load(std::string_view json) {
        engine.WriteContent("mesh.json", json);
        return Content::Load<Mesh>("mesh.json");
    }
};

TEST_F(MeshTest, AConcaveOutlineIsFilledAndFacesTheCameraWhicheverWayItRuns) {
    for (const char* json : {R"({"outline": [[0,0], [3,0], [3,1], [1,1], [1,3], [0,3]]})",
                             R"({"outline": [[0,3], [1,3], [1,1], [3,1], [3,0], [0,0]]})"}) {
        float area = 0;
        for (const auto& [centre, normal] : Faces(*Load(json))) {
            EXPECT_LT(normal.z, 0);
            // Facing the camera means a negative z, so subtracting sums the area: 3 by 1 plus 1 by
            // 2 makes 5 for this L shape.
            area -= normal.z;
        }
        EXPECT_FLOAT_EQ(area, 5);
    }
}

TEST_F(MeshTest, SmoothingPassesThroughThePointsAndKeepsDoubledOnesSharp) {
    // Two of the six sides have no length and add nothing; the other four give 4 vertices each, 16
    // in all. The bottom runs between doubled points and stays straight, while the top bulges past
    // y = 4.
    const auto mesh = Load(R"({"smoothing": 4,
        "outline": [[0,0], [0,0], [4,0], [4,0], [4,4], [0,4]]})");
    EXPECT_EQ(mesh->Vertices().size(), 16);
    EXPECT_THAT(mesh->Vertices(), Contains(Vector3(4, 4, 0)));
    EXPECT_EQ(mesh->GetBounds().Min().y, 0);
    EXPECT_GT(mesh->GetBounds().Max().y, 4.2F);
}

TEST_F(MeshTest, BadContentIsRefused) {
    // In turn: an outline that crosses itself, one of two points, an index past the last vertex, a
    // triangle short of a corner, and two sources of shape at once.
    for (const char* json :
         {R"({"outline": [[0,0], [2,2], [2,0], [0,3]]})", R"({"outline": [[0,0], [1,1]]})",
          R"({"vertices": [[0,0], [1,0], [0,1]], "triangles": [0, 1, 3]})",
          R"({"vertices": [[0,0], [1,0], [0,1]], "triangles": [0, 1]})",
          R"({"primitive": "Quad", "vertices": [[0,0]]})"}) {
        EXPECT_THAT([&] { Load(json); }, ThrowsMessage<ContentError>(HasSubstr("mesh.json")))
            << json;
    }
}

TEST_F(MeshTest, SolidPrimitivesAreClosedAndFaceOutward) {
    const std::pair<PrimitiveType, Vector3> cases[] = {{PrimitiveType::Cube, {1, 1, 1}},
                                                       {PrimitiveType::Sphere, {1, 1, 1}},
                                                       {PrimitiveType::Capsule, {1, 2, 1}},
                                                       {PrimitiveType::Cylinder, {1, 2, 1}}};
    for (const auto& [type, size] : cases) {
        const Mesh& mesh = *PrimitiveMesh(type);
        SCOPED_TRACE(mesh.name);
        EXPECT_LT(Distance(mesh.GetBounds().size, size), 1e-5F);
        // These shapes surround the origin, so an outward normal points the same way as the
        // centre; a triangle without area gives 0.
        for (const auto& [centre, normal] : Faces(mesh)) EXPECT_GT(Dot(centre, normal), -1e-7F);
        // A negative second entry would mean that no other triangle shares the edge, which is a
        // hole.
        for (const Mesh::Edge& edge : mesh.Edges()) EXPECT_GE(edge.opposite[1], 0);
    }
    EXPECT_GT(Faces(*PrimitiveMesh(PrimitiveType::Plane))[0].second.y, 0);
}

TEST_F(MeshTest, CombiningTakesTheNamedSubMeshesAndMayIncludeTheMeshItself) {
    Mesh mesh;
    mesh.SetVertices(PrimitiveMesh(PrimitiveType::Quad)->Vertices());
    mesh.SetTriangles(std::array{0, 2, 1});
    mesh.AddSubMesh(std::array{1, 2, 3});

    const Matrix4 aside = PoseMatrix({5, 0, 0}, Quaternion(), Vector3(1));
    // The mesh is both source and target. Each piece brings all four vertices, so the second
    // piece's 0, 2, 1 become 4, 6, 5, and moving it by 5 puts its right edge at 5.5.
    mesh.Combine(std::array{Mesh::Piece{&mesh, 1}, Mesh::Piece{&mesh, 0, aside}});
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_THAT(mesh.Triangles(), ElementsAre(1, 2, 3, 4, 6, 5));
    EXPECT_EQ(mesh.GetBounds().Max().x, 5.5F);

    mesh.SetVertices(std::array<Vector3, 3>{});
    EXPECT_EQ(mesh.SubMeshCount(), 0) << "no index may outlive its vertex";
}

TEST_F(MeshTest, ABakedPoseBlendsTheBonesAndKeepsTheObjectsScale) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::array<Vector3, 3>{{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}});
    mesh->bindPoses = {Matrix4(1), Matrix4(1)};
    // The first vertex follows the arm: (1, 4, 0) doubled by the root's scale is (2, 8, 0). The
    // second takes half of each bone, (1, 2, 0), doubled to (2, 4, 0). The third has no weights
    // and is only scaled. The root's position of 7 is left out.
    mesh->boneWeights = {{{1}, {1, 0, 0, 0}}, {{0, 1}, {0.5F, 0.5F, 0, 0}}};

    const Ref<Transform> root = SceneObject::Create()->GetTransform();
    const Ref<Transform> arm = SceneObject::Create("Arm", root)->GetTransform();
    root->SetPosition({7, 7, 7});
    root->SetLocalScale(Vector3(2));
    arm->SetLocalPosition({0, 4, 0});
    const auto renderer = root->GetSceneObject()->AddBehaviour<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->bones = {root, arm};

    Mesh baked;
    renderer->BakeMesh(baked);
    EXPECT_THAT(baked.Vertices(),
                ElementsAre(Vector3(2, 8, 0), Vector3(2, 4, 0), Vector3(2, 0, 0)));
}

}  // namespace
}  // namespace Engine
