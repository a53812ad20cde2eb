#pragma once

#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "game/common/level/buy_card.h"
#include "scene/binding/game_object_entity_extensions.h"

namespace TheGame::Scripts::UI {

/// The row of card slots.
struct PipeSelectionMenuComp : IComponent {
    SharedList<Entity> pipeCardEntities;

    bool operator==(const PipeSelectionMenuComp&) const = default;
};

class PipeSelectionMenuSerialized final : public SerializedComponent<PipeSelectionMenuComp> {
public:
    std::vector<Ref<GameObjectEntity>> pipeCardEntities;

    ComponentValue GetComponentData(World& /*world*/) override {
        return PipeSelectionMenuComp{
            .pipeCardEntities = Share(Quarn::QuarnEcsIntegration::QrnToEntities(pipeCardEntities))};
    }

    ENGINE_DESCRIBE(PipeSelectionMenuSerialized, (SerializedComponent<PipeSelectionMenuComp>),
                    pipeCardEntities)
};

/// One slot of the row, and the card that it shows.
struct BuyCardButtonComp : IComponent {
    Ref<Engine::TextGraphic> priceText;
    Entity imageEntity = Entity::Null;  ///< the card's picture
    Ref<Engine::Image> image;           ///< greyed while the card is too dear
    std::shared_ptr<QuarnGame::BuyCardsScriptableObj> buyCard;

    bool operator==(const BuyCardButtonComp&) const = default;
    ENGINE_DESCRIBE(BuyCardButtonComp, (), priceText, image)
};

class BuyCardButtonSerialized final : public SerializedComponent<BuyCardButtonComp> {
public:
    Ref<GameObjectEntity> imageEntity;
    std::shared_ptr<QuarnGame::BuyCardsScriptableObj> buyCard;

    ComponentValue GetComponentData(World& /*world*/) override {
        BuyCardButtonComp slot = component;
        slot.imageEntity = imageEntity->entity;
        slot.buyCard = buyCard;
        return slot;
    }

    ENGINE_DESCRIBE(BuyCardButtonSerialized, (SerializedComponent<BuyCardButtonComp>), imageEntity,
                    buyCard)
};

/// The button that deals a fresh row for half the price.
struct RerollButtonComp : IComponent {
    Ref<Engine::TextGraphic> priceText;

    bool operator==(const RerollButtonComp&) const = default;
    ENGINE_DESCRIBE(RerollButtonComp, (), priceText)
};

class RerollButtonSerialized final : public SerializedComponent<RerollButtonComp> {};

}  // namespace TheGame::Scripts::UI
