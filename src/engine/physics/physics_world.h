#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_log.h"
#include "engine/physics/hits.h"
#include "engine/physics/rigidbody_base.h"

namespace Engine {

/// All of a physics world that does not depend on its solver: it keeps the solver in step with the
/// scene, at a cost that follows what has changed, and reports contacts. Bodies never sleep, so
/// nothing has to be woken when the ground is moved or switched off under them.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    virtual ~PhysicsWorld() = default;

    void SetAutomatic(bool value) { automatic = value; }
    /// For the frame loop.
    void StepIfAutomatic(float seconds);
    void Simulate(float seconds);
    void Sync();

    // For bodies and colliders.
    virtual std::unique_ptr<Actor> MakeActor(Transform& transform) = 0;
    void Enqueue(ColliderBase& collider) { dirtyColliders.emplace_back(&collider); }
    void Enqueue(RigidbodyBase& body) { dirtyBodies.emplace_back(&body); }
    /// Throws `std::logic_error` when the body's object has one already.
    void AddBody(RigidbodyBase& body);
    void RemoveBody(RigidbodyBase& body);
    RigidbodyBase* BodyAtOrAbove(Ref<Transform> transform) const;
    void SetMoving(RigidbodyBase& body, bool moving);
    std::uint64_t NextSerial() { return ++lastSerial; }

protected:
    /// Moves the dynamic bodies on, and adds every pair that touches to the log.
    virtual void Solve(float seconds, ContactLog& log) = 0;
    /// Tells one behaviour, if it listens, of a contact of `contact.first`.
    virtual void Tell(Behaviour& behaviour, const Contact& contact, bool begun) const = 0;

private:
    template <class T>
    static void SyncEach(std::vector<Ref<T>>& dirty);
    void Report(const std::vector<Contact>& changed, bool begun);
    void ReportToFirst(const Contact& contact, bool begun);

    bool automatic = true;
    bool stepping = false;
    std::uint64_t lastSerial = 0;
    std::vector<Ref<ColliderBase>> dirtyColliders;
    std::vector<Ref<RigidbodyBase>> dirtyBodies;
    std::vector<RigidbodyBase*> bodyAt;  ///< by the slot of its transform
    std::vector<RigidbodyBase*> movingBodies;
    ContactLog contacts;
    std::vector<Ref<Behaviour>> hearers;
};

/// A world that speaks in the types of its space.
template <class Space>
class BasicWorld : public PhysicsWorld {
protected:
    using SpaceCollider = typename Space::Collider;

    /// Every query begins here, so that it sees the scene as it is now.
    Hits<SpaceCollider> BeginQuery(std::span<Ref<SpaceCollider>> results, LayerMask mask) {
        Sync();
        return {results, mask, NextSerial()};
    }

private:
    void Tell(Behaviour& behaviour, const Contact& contact, bool begun) const final {
        const Ref<SpaceCollider> other = static_cast<SpaceCollider*>(contact.second.Get());
        if (contact.isTrigger) {
            auto* listener = dynamic_cast<BasicTriggerListener<Space>*>(&behaviour);
            if (listener) begun ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
        } else if (auto* listener = dynamic_cast<BasicCollisionListener<Space>*>(&behaviour)) {
            using Vector = typename Space::Vector;
            const BasicCollision<Space> collision{static_cast<SpaceCollider*>(contact.first.Get()),
                                                  other, Vector(contact.point),
                                                  Vector(contact.normal)};
            begun ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
        }
    }
};

}  // namespace Engine
