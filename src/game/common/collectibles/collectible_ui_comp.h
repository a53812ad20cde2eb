/*
 * Holds what a counter on the screen needs: references to its icon and text, and the state of its
 * scale effect.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/common/vocabulary.h"

namespace QuarnGame::Collectibles {

/// A counter on the screen. The game shows its money in `collectibleText`.
struct CollectibleUIComp : IComponent {
    Ref<Engine::RectTransform> collectibleIconRectTransform;
    Ref<Engine::RectTransform> textRectTransform;
    Ref<Engine::TextGraphic> collectibleText;
    float scaleEffectDuration = 0;
    // This count and the timer are state of the running game: equality compares them, but the
    // description below leaves them out.
    int nCurrentCollected = 0;
    Timer scaleEffectTimer;

    bool operator==(const CollectibleUIComp&) const = default;
    ENGINE_DESCRIBE(CollectibleUIComp, (), collectibleIconRectTransform, textRectTransform,
                    collectibleText, scaleEffectDuration)
};

class CollectibleUICompSerialized final : public SerializedComponent<CollectibleUIComp> {};

}  // namespace QuarnGame::Collectibles
