/*
 * Splits a floating message into what it shows and how it travels, with a tag that chooses between
 * text and sprite. The system moves an entity only while it has both components, and the end of
 * the timer ends the whole entity, not just its flight.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/render/text/mesh_text.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Messages {

/// What a floating message shows.
struct MessagesComp : IComponent {
    // Dereferenced each frame on a message without `SpriteMessageTag`, so it must be set there;
    // with the tag that holds for `spriteRenderer`.
    Ref<Engine::MeshText> text;
    Ref<Engine::SpriteRenderer> spriteRenderer;

    bool operator==(const MessagesComp&) const = default;
    ENGINE_DESCRIBE(MessagesComp, (), text, spriteRenderer)
};

class MessagesSerialized final : public SerializedComponent<MessagesComp> {};

/// A message on its way.
struct SendMessageComp : IComponent {
    Vector3 targetPos;
    Vector3 initialPos;
    Timer timer;

    // From (2, 1, 0) with height 3 the target is (2, 4, 0).
    static SendMessageComp Rising(const Vector3& from, float height, float duration) {
        return {.targetPos = from + Engine::Axis::up * height,
                .initialPos = from,
                .timer = Timer(duration)};
    }

    bool operator==(const SendMessageComp&) const = default;
};

/// The message fades its sprite instead of its text.
struct SpriteMessageTag : ITag {};

/// Lifts and fades floating messages, and ends them.
class SendMessageSystem final : public System {
public:
    void Update() override;

    static void SendWrongTransformMessage(World& world, ObjectTemplate messagePrefab,
                                          const Vector3& spawnPos, float height, float duration);

private:
    using MessageFilter = Filter<MessagesComp, SendMessageComp>;

    // The two filters exclude each other; a message in both would run its timer twice a frame.
    MessageFilter messageFilter = MessageFilter().ExcludeTag<SpriteMessageTag>();
    MessageFilter spriteMessageFilter = MessageFilter().Tag<SpriteMessageTag>();

    ENGINE_DESCRIBE(SendMessageSystem, (System), messageFilter, spriteMessageFilter)
};

}  // namespace TheGame::Scripts::Messages
