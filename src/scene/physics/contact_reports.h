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

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
