/*
 * Pours blobs while the pointer is held. Whenever NextPour reports that the timer has completed, a
 * burst is created at the pointer's point, all in one spot, and random impulses spread it out.
 */
#include "game/play/prototypes/metaball_test_mono.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "game/play/prototypes/pouring.h"

namespace TheGame::Scripts::Prototypes {
namespace {

constexpr int blobsPerBurst = 50;
constexpr float smallestScale = 0.3F;
constexpr float scalePerRadius = 10;
constexpr float strongestImpulse = 0.1F;

Vector2 RandomInsideUnitCircle() {
    const float angle = Engine::Random::Range(0.0F, 2 * std::numbers::pi_v<float>);
    // The root spreads the points evenly over the area; without it they would crowd at the centre.
    // A value of 0.25 gives a distance of 0.5, and that inner circle holds a quarter of the area.
    return std::sqrt(Engine::Random::Value()) * Vector2(std::cos(angle), std::sin(angle));
}

}  // namespace

void MetaballTestMono::Update() {
    const auto point = NextPour(spawnTimer);
    if (!point) return;
    for (int i = 0; i < blobsPerBurst; ++i) AddBlob(*point);
}

void MetaballTestMono::AddBlob(const Vector3& position) const {
    const auto blob = Engine::Instantiate(metaBallPrefab, position, {});
    const float scale = Engine::Random::Range(smallestScale, 1.0F);
    blob->GetTransform()->SetLocalScale({scale, scale, 1});
    blob->GetBehaviour<Engine::Rigidbody2D>()->AddForce(RandomInsideUnitCircle() * strongestImpulse,
                                                        Engine::ForceMode::Impulse);
    blob->GetBehaviour<Engine::Renderer>()->OwnMaterial()->SetMainColor(color);
    blob->GetBehaviour<Engine::CircleCollider2D>()->SetRadius(scale / scalePerRadius);
}

}  // namespace TheGame::Scripts::Prototypes
