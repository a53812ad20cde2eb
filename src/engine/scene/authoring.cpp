/*
 * Runs one hook, passed as a member pointer, over the behaviours of a tree, each call guarded so
 * that a std::exception does not stop the rest.
 */
#include "engine/scene/authoring.h"

namespace Engine::Authoring {
namespace {

void RunHook(const SceneObject& root, void (Behaviour::*hook)()) {
    for (const auto behaviour : root.GetBehavioursInChildren<Behaviour>(Inactive::Include)) {
        // Skips a reference that is empty by the time its turn comes.
        if (behaviour) behaviour->Guard([&] { ((*behaviour).*hook)(); });
    }
}

}  // namespace

void Reset(Ref<SceneObject> root) {
    RunHook(*root, &Behaviour::Reset);
}
void Validate(Ref<SceneObject> root) {
    RunHook(*root, &Behaviour::OnValidate);
}
void DrawGizmos(Ref<SceneObject> root) {
    RunHook(*root, &Behaviour::OnDrawGizmos);
}

}  // namespace Engine::Authoring
