/*
 * Wraps a Box2D world so that a benchmark can add bodies, step it and count overlaps. A query
 * leaves its box, pose and category mask in members, and the world then calls back into the same
 * object, so one query must end before the next begins.
 */
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

namespace Bench {

/// Box2D with nothing on top, for the baselines. It steps with the engine's settings.
class BareWorld final : b2QueryCallback {
public:
    static constexpr std::size_t mostHits = 64;

    b2Body* Add(const b2Vec2& position, b2BodyType type) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = position;
        return world.CreateBody(&definition);
    }

    /// How many fixtures of the categories touch an upright box.
    int Query(const b2Vec2& centre, const b2Vec2& size, std::uint16_t categories = UINT16_MAX) {
        // SetAsBox takes half the width and half the height.
        box.SetAsBox(size.x / 2, size.y / 2);
        boxPose.p = centre;
        wanted = categories;
        count = 0;
        // This search goes by bounding boxes, so ReportFixture tests the exact shapes again.
        world.QueryAABB(this, {centre - 0.5F * size, centre + 0.5F * size});
        return static_cast<int>(count);
    }

    void Step(float seconds) {
        constexpr int velocityIterations = 8;
        constexpr int positionIterations = 3;
        world.Step(seconds, velocityIterations, positionIterations);
    }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        if ((fixture->GetFilterData().categoryBits & wanted) != 0 &&
            b2TestOverlap(&box, 0, fixture->GetShape(), 0, boxPose,
                          fixture->GetBody()->GetTransform())) {
            found[count++] = fixture;
        }
        // False ends the search, so the count stops at 64 and no write passes the array's end.
        return count < found.size();
    }

    b2World world{{0, -9.81F}};
    b2PolygonShape box;
    b2Transform boxPose{{0, 0}, b2Rot(0)};
    std::uint16_t wanted = 0;
    std::array<b2Fixture*, mostHits> found{};
    std::size_t count = 0;
};

}  // namespace Bench
