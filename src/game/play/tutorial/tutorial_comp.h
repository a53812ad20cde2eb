#pragma once

#include "engine/ui/image.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Tutorial {

/// Makes its level the tutorial: place a pipe, snap a second one to it, merge a third into it.
struct TutorialComp : IComponent {
    Ref<SceneObject> tutorialCanvas;
    Ref<SceneObject> hand;
    Ref<Transform> targetPointToEarnMoney;         ///< where the first pipe belongs
    SharedList<Entity> disabledBuyButtonEntities;  ///< the slots that stay off throughout
    Entity rerollButtonEntity = Entity::Null;
    Entity usedbuyPipeButton = Entity::Null;  ///< the one slot that the player may use
    Entity lastPlacedEntity = Entity::Null;   ///< the first pipe
    Ref<Engine::Image> handImage;
    Timer delayTimer;  ///< before each step's hand appears

    bool operator==(const TutorialComp&) const = default;
    ENGINE_DESCRIBE(TutorialComp, (), tutorialCanvas, hand, targetPointToEarnMoney, handImage,
                    delayTimer)
};

class TutorialSerialized final : public SerializedComponent<TutorialComp> {
public:
    std::vector<Ref<GameObjectEntity>> disabledButtons;
    Ref<GameObjectEntity> usedbuyPipeButton;
    Ref<GameObjectEntity> rerollButtonEntity;

    ComponentValue GetComponentData(World& world) override;

    ENGINE_DESCRIBE(TutorialSerialized, (SerializedComponent<TutorialComp>), disabledButtons,
                    usedbuyPipeButton, rerollButtonEntity)
};

// The step that the tutorial's entity is in.
struct FirstTutorialTag : ITag {};
struct SecondTutorialComp : IComponent {
    bool snap = false;  ///< the step's pipe has been snapped on

    bool operator==(const SecondTutorialComp&) const = default;
};
struct ThirdTutorialTag : ITag {};

/// A marker for content. No system reads it.
struct TutorialInitializeComp : IComponent {};

class TutorialInitializeSerialized final : public SerializedComponent<TutorialInitializeComp> {};

}  // namespace TheGame::Scripts::Tutorial
