/*
 * Moves each sent message from its start to its target while fading it out, and destroys it when
 * its timer ends. Two filters split the messages by tag, so one routine can fade either a text or
 * a sprite. Sending only creates the entity and gives it its flight; `Update` does the rest.
 */
#include "game/play/money/send_message_system.h"

#include "game/common/tweening.h"

namespace TheGame::Scripts::Messages {
namespace {

template <class Picture>
void Float(Entity message, SendMessageComp& flight, Picture& picture, float (*fade)(float)) {
    flight.timer.Update(DTime::deltaTime);
    const float t = flight.timer.NormalizedTime();
    GetTransform(message)->SetPosition(
        Engine::Lerp(flight.initialPos, flight.targetPos, Easing::SmoothStop3(t)));
    // The alpha is replaced, not scaled, so a picture authored half transparent still starts out
    // opaque.
    picture.SetColor(picture.GetColor().WithAlpha(1 - Engine::Clamp01(fade(t))));
    if (flight.timer.Done()) message.Destroy();
}

}  // namespace

void SendMessageSystem::Update() {
    messageFilter.ForEach([](Entity message, MessagesComp& look, SendMessageComp& flight) {
        Float(message, flight, *look.text, Easing::SmoothStart2);
    });
    spriteMessageFilter.ForEach([](Entity message, MessagesComp& look, SendMessageComp& flight) {
        Float(message, flight, *look.spriteRenderer, Easing::Linear);
    });
}

void SendMessageSystem::SendWrongTransformMessage(World& world, ObjectTemplate messagePrefab,
                                                  const Vector3& spawnPos, float height,
                                                  float duration) {
    const Entity message = GameObjectEntity::CreateEntity(world, messagePrefab, spawnPos, {});
    message.AddComponent(SendMessageComp::Rising(spawnPos, height, duration));
    // Without the tag the text filter would take this message and fade `look.text` instead of its
    // sprite.
    message.AddTag<SpriteMessageTag>();
}

}  // namespace TheGame::Scripts::Messages
