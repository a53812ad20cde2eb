#pragma once

#include "engine/core/log.h"
#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {

/// For validation: points an unset reference at the `T` on the behaviour's own object, and logs the
/// error if there is none.
template <class T>
void FillFromObject(Ref<T>& reference, const Behaviour& authoring, std::string_view error) {
    if (!reference) reference = authoring.GetSceneObject()->GetBehaviour<T>();
    if (!reference) Engine::Log::Error(error);
}

}  // namespace Quarn::QuarnEcsIntegration
