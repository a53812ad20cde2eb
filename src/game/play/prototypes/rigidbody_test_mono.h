#pragma once

#include <optional>

#include "game/common/vocabulary.h"
#include "lib/pools/game_object_pool.h"

namespace TheGame::Scripts::Prototypes {

/// A benchmark of the 2D physics. It pours a heap of circles, times one frame's steps and reloads
/// its scene; after ten such runs it logs their average and goes on to the next radius.
class RigidbodyTestMono final : public Behaviour {
public:
    static constexpr float MinFlowDuration = 0.01F;  ///< seconds between two rows of circles
    static constexpr int TotalTestCount = 10;

    ObjectTemplate particlePrefab;
    std::vector<float> targetRadius;
    std::vector<Ref<Transform>> spawnTransform;
    Timer startTimer{1};
    Timer endWaitTimer{1};  ///< lets the heap settle
    int totalCount = 3000;

private:
    void Awake() override;
    void Update() override;

    void Pour(float deltaTime);
    void StepPhysics();
    void FinishTest(double milliseconds);

    std::optional<::QuarnLib::DataStructures::GameObjectPool> objectPool;
    std::vector<Vector3> spawnPos;
    int count = 0;
    float flowDuration = 0;  ///< not yet poured for
    float passedTime = 0;    ///< not yet simulated

    ENGINE_DESCRIBE(RigidbodyTestMono, (Behaviour), particlePrefab, targetRadius, spawnTransform,
                    startTimer, endWaitTimer, totalCount)
};

}  // namespace TheGame::Scripts::Prototypes
