/*
 * Steps the world in a fixed order: queued changes are synced, forces applied, the solver run,
 * poses written back to the transforms, and contact changes told to the behaviours concerned.
 * Bodies and colliders announce changes through two queues, which a sync empties. Bodies are found
 * by the slot of their transform, and the dynamic ones also stand in a dense list that each step
 * walks.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/checks.h"

namespace Engine {

void PhysicsWorld::StepIfAutomatic(float seconds) {
    if (automatic) Simulate(seconds);
}

void PhysicsWorld::Simulate(float seconds) {
    Checks::RequireSize(seconds, "the step");
    if (stepping) throw std::logic_error("the physics cannot be stepped from inside its own step");
    Sync();
    // A step of zero still brings the solver up to date with the scene, but moves nothing and
    // reports nothing.
    if (seconds == 0) return;

    stepping = true;
    contacts.BeginStep();
    if (!movingBodies.empty()) {
        for (RigidbodyBase* body : movingBodies) body->ApplyForces(seconds);
        Solve(seconds, contacts);
        // Serials start at 1, so this one differs from the 0 that a body holds before its first
        // write.
        const std::uint64_t step = NextSerial();
        for (RigidbodyBase* body : movingBodies) body->WriteBack(step);
    }
    contacts.EndStep();
    Report(contacts.Ended(), false);
    Report(contacts.Begun(), true);
    stepping = false;
}

// Colliders first: a body settles once for all of its shapes that have changed.
void PhysicsWorld::Sync() {
    SyncEach(dirtyColliders);
    SyncEach(dirtyBodies);
}

template <class T>
void PhysicsWorld::SyncEach(std::vector<Ref<T>>& dirty) {
    for (const Ref<T> entry : dirty) {
        T* behaviour = entry.Get();
        if (!behaviour) continue;
        if (behaviour->IsRunning()) behaviour->Guard([&] { behaviour->Sync(); });
        // Cleared only after the sync: a body that is marked again meanwhile finds the flag set,
        // and so does not grow the list being walked.
        behaviour->dirty = false;
    }
    dirty.clear();
}

void PhysicsWorld::AddBody(RigidbodyBase& body) {
    const std::size_t slot = body.GetTransform().Id().slot;
    if (slot >= bodyAt.size()) bodyAt.resize(slot + 1);
    if (bodyAt[slot]) throw std::logic_error("the object has a rigid body already");
    bodyAt[slot] = &body;
}

void PhysicsWorld::RemoveBody(RigidbodyBase& body) {
    RigidbodyBase*& entry = bodyAt[body.GetTransform().Id().slot];
    // A body that AddBody refused must not clear the entry of the one that holds the slot.
    if (entry == &body) entry = nullptr;
}

RigidbodyBase* PhysicsWorld::BodyAtOrAbove(Ref<Transform> transform) const {
    for (; transform; transform = transform->Parent()) {
        const std::size_t slot = transform.Id().slot;
        if (slot < bodyAt.size() && bodyAt[slot]) return bodyAt[slot];
    }
    return nullptr;
}

void PhysicsWorld::SetMoving(RigidbodyBase& body, bool moving) {
    if (moving == body.IsMoving()) return;
    if (moving) {
        body.movingIndex = movingBodies.size();
        movingBodies.push_back(&body);
        return;
    }
    // The last body fills the gap. Taking A out of [A, B, C] leaves [C, B], with C's index now 0.
    // If the body is itself the last, it is written over itself, so its index has to be reset at
    // the end.
    RigidbodyBase* last = movingBodies.back();
    movingBodies[*body.movingIndex] = last;
    last->movingIndex = body.movingIndex;
    movingBodies.pop_back();
    body.movingIndex.reset();
}

void PhysicsWorld::Report(const std::vector<Contact>& changed, bool begun) {
    for (const Contact& contact : changed) {
        ReportToFirst(contact, begun);
        ReportToFirst(contact.Reversed(), begun);
    }
}

void PhysicsWorld::ReportToFirst(const Contact& contact, bool begun) {
    if (!contact.first) return;
    // Listed before the first is told, because a listener may add and destroy behaviours.
    hearers.clear();
    const auto list = [this](Behaviour& behaviour) { hearers.emplace_back(&behaviour); };
    const Ref<SceneObject> object = contact.first->GetSceneObject();
    object->ForEachBehaviour<Behaviour>(list);
    const Ref<RigidbodyBase> body = contact.first->Body();
    // A body on the collider's own object was listed above, and would hear everything twice.
    if (body && body->GetSceneObject() != object) {
        body->GetSceneObject()->ForEachBehaviour<Behaviour>(list);
    }
    for (const Ref<Behaviour> hearer : hearers) {
        // Looked at before each call, since the previous listener may have destroyed either
        // collider.
        if (!contact.first || !contact.second) return;
        if (hearer && hearer->IsRunning()) hearer->Guard([&] { Tell(*hearer, contact, begun); });
    }
}

}  // namespace Engine
