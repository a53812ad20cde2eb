#pragma once

#include <utility>

#include "engine/physics/contact_listener.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"
#include "lib/pools/list_pool.h"
#include "scene/shared_list.h"
#include "scene/vocabulary.h"

// The road that trigger and collision reports share: from a listener behaviour's own list, through
// a pooled one, into an event component that lasts a frame.
namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// The list in which a listener behaviour collects reports between frames.
template <class Report>
std::vector<Report> NewInbox() {
    std::vector<Report> inbox;
    inbox.reserve(2);
    return inbox;
}

/// Lends lists to event components and takes them back.
template <class Report>
class ReportListPool {
public:
    /// A list of all that the inbox held; the inbox is left empty.
    SharedList<Report> Drain(std::vector<Report>& inbox) {
        SharedList<Report> list = pool.Get();
        list->assign(inbox.begin(), inbox.end());
        inbox.clear();
        return list;
    }

    void Reclaim(SharedList<Report>& list) {
        if (list) pool.Release(std::exchange(list, nullptr));
    }

private:
    static constexpr int capacity = 32;

    ::QuarnLib::ListPool<Report> pool{capacity, capacity};
};

/// The colliders on the objects below this one.
template <class Space>
auto CollidersBelow(Ref<SceneObject> object) {
    auto colliders = object->GetBehavioursInChildren<typename Space::Collider>();
    std::erase_if(colliders, [&](auto collider) { return collider->GetSceneObject() == object; });
    return colliders;
}

/// The forwarders that one listener behaviour has put on the colliders below its object. A pooled
/// view is set up again and again: it points those it has at the new listener instead of adding
/// more.
template <class Forwarder>
class Forwarders {
public:
    /// One forwarder for each collider, in order, on the collider's object, handed to `point`.
    template <class Colliders, class Point>
    void Place(const Colliders& colliders, Point point) {
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            const Ref<SceneObject> object = colliders[i]->GetSceneObject();
            if (i == made.size()) made.emplace_back();
            if (!made[i] || made[i]->GetSceneObject() != object) {
                Engine::Destroy(made[i]);
                made[i] = object->template AddBehaviour<Forwarder>();
            }
            point(*made[i]);
        }
        for (std::size_t i = colliders.size(); i < made.size(); ++i) Engine::Destroy(made[i]);
        made.resize(colliders.size());
    }

private:
    std::vector<Ref<Forwarder>> made;
};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
