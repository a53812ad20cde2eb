#pragma once

#include "game/common/vocabulary.h"
#include "game/plugins/metaball/meta_ball_canvas_mono.h"

namespace TheGame::Scripts::Prototypes {

/// Shows the metaball canvas: holding the pointer pours bursts of blobs of mixed sizes.
class MetaballTestMono final : public Behaviour {
public:
    Timer spawnTimer{0.05F};
    ObjectTemplate metaBallPrefab;  ///< with a renderer, a 2D body and a circle collider
    Ref<QuarnPlugins::MetaBalls::MetaBallCanvasMono> metaBallCanvasMono;
    Color color;

private:
    void Awake() override { metaBallCanvasMono->Setup(); }
    void Update() override;
    void LateUpdate() override { metaBallCanvasMono->renderCamera->Render(); }

    void AddBlob(const Vector3& position) const;

    ENGINE_DESCRIBE(MetaballTestMono, (Behaviour), spawnTimer, metaBallPrefab, metaBallCanvasMono,
                    color)
};

}  // namespace TheGame::Scripts::Prototypes
