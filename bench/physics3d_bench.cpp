/*
 * Times capsule overlap queries through the engine's 3D physics against the same queries made with
 * Bullet's own contact test, and separately times a physics step with no bodies added. Both query
 * benchmarks build the same map from Region and ForEachCell, then give Survey a callback that
 * tests one place and returns how many regions it touched. Each reports the hits of one pass, so
 * the two counts can be compared along with the times.
 */
#include <btBulletCollisionCommon.h>

#include <array>
#include <deque>
#include <vector>

#include "engine/physics3d/physics3d.h"
#include "harness.h"
#include "support/headless_engine.h"

namespace {

using namespace Engine;

// A map of three by three flat regions, pierced all over by the capsule of a drop.
constexpr int regionsAcross = 3;
constexpr int trianglesEach = 40;
constexpr int queriesAcross = 32;
constexpr float regionWidth = 8;
constexpr float depth = 3;
constexpr float radius = 0.15F;

/// A fan of triangles with a wavy rim.
struct Region {
    // Vertex 0 is the centre and the rim follows as vertices 1 to 40. The remainder closes the
    // fan: for i = 39 the triangle is 0, 1, 40. The rim lies between 3.68 and 4.32 from the
    // centre, so the corners of a square cell stay empty and some queries miss.
    Region() {
        vertices.emplace_back();
        for (int i = 0; i < trianglesEach; ++i) {
            const float angle = 2 * pi * static_cast<float>(i) / trianglesEach;
            const float reach = regionWidth * (0.5F + 0.04F * std::sin(5 * angle));
            vertices.emplace_back(reach * std::cos(angle), reach * std::sin(angle), 0);
            indices.insert(indices.end(), {0, 1 + (i + 1) % trianglesEach, 1 + i});
        }
    }

    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

/// Calls `visit` with the middle of each cell of a grid over the map, half way down.
template <class Visitor>
void ForEachCell(int across, Visitor&& visit) {
    // The map is 24 wide. Three cells across have their middles at 4, 12 and 20; 32 across are
    // 0.75 wide and start at 0.375.
    const float cell = regionWidth * regionsAcross / static_cast<float>(across);
    for (int i = 0; i < across * across; ++i) {
        visit(Vector3((Vector2(i % across, i / across) + 0.5F) * cell, depth / 2));
    }
}

template <class Query>
void Survey(benchmark::State& state, Query&& query) {
    int hits = 0;
    const auto survey = [&] {
        // Reset on each pass, so the counter shows the hits of 1,024 queries whatever the number
        // of iterations.
        hits = 0;
        ForEachCell(queriesAcross, [&](const Vector3& at) { hits += query(at); });
    };
    survey();
    for ([[maybe_unused]] auto iteration : state) survey();
    state.counters["hits"] = hits;
}

void CapsuleQuery(benchmark::State& state) {
    const Testing::HeadlessEngine engine;
    const Region region;
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(region.vertices);
    mesh->SetTriangles(region.indices);
    ForEachCell(regionsAcross, [&](const Vector3& at) {
        const Ref<SceneObject> object = SceneObject::Create();
        object->GetTransform()->SetPosition(at);
        object->AddBehaviour<MeshCollider>()->SetSharedMesh(mesh);
    });

    std::array<Ref<Collider>, 64> found;
    Survey(state, [&](const Vector3& at) {
        return Physics3D::OverlapCapsule({at.x, at.y, 0}, {at.x, at.y, depth}, radius, found);
    });
}

/// Counts the objects touched. Bullet reports the points of each in one run.
struct ObjectCounter final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*query*/, int,
                             int, const btCollisionObjectWrapper* other, int, int) override {
        const btCollisionObject* object = other->getCollisionObject();
        // The distance is tested first, so a point still apart from the capsule leaves `last`
        // alone. Touching points on A, A, B count two objects.
        if (point.getDistance() <= 0 && std::exchange(last, object) != object) ++count;
        return 0;
    }

    const btCollisionObject* last = nullptr;
    int count = 0;
};

void ContactTest(benchmark::State& state) {
    Region region;
    // Bullet reads the vertices and indices in place, so `region` must outlive `source`, and
    // `source` must outlive `shape`.
    btTriangleIndexVertexArray source(trianglesEach, region.indices.data(), 3 * sizeof(int),
                                      static_cast<int>(region.vertices.size()),
                                      &region.vertices.front().x, sizeof(Vector3));
    btBvhTriangleMeshShape shape(&source, true);
    // The world keeps the addresses of these objects, and a deque does not move its elements when
    // it grows at the end. Declared before the world, they still exist when it is destroyed.
    std::deque<btCollisionObject> regions;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadPhase;
    btCollisionWorld world(&dispatcher, &broadPhase, &configuration);
    ForEachCell(regionsAcross, [&](const Vector3& at) {
        btCollisionObject& object = regions.emplace_back();
        object.setCollisionShape(&shape);
        object.getWorldTransform().setOrigin({at.x, at.y, at.z});
        world.addCollisionObject(&object);
    });

    // Bullet's height is the distance between the centres of the two caps. Centred at depth / 2,
    // that line runs from 0 to 3, like the end points given to OverlapCapsule.
    btCapsuleShapeZ capsule(radius, depth);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    Survey(state, [&](const Vector3& at) {
        probe.getWorldTransform().setOrigin({at.x, at.y, at.z});
        ObjectCounter counter;
        world.contactTest(&probe, counter);
        return counter.count;
    });
}

void EmptyStep(benchmark::State& state) {
    const Testing::HeadlessEngine engine;
    for ([[maybe_unused]] auto iteration : state) Physics3D::Simulate(0.02F);
}

BENCHMARK(CapsuleQuery)->Name("physics3d.capsule_queries");
BENCHMARK(ContactTest)->Name("physics3d.contact_tests");
const Bench::Ratio saving("capsule_query_vs_contact_test", "physics3d.capsule_queries",
                          "physics3d.contact_tests");
BENCHMARK(EmptyStep)->Name("physics3d.empty_step");

}  // namespace
