#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace Quarn::QuarnEcsIntegration {

/// Logs an authored value that cannot be used, with where it is:
/// `scenes/level.json: Popup/Panel: TweenSerialized: <problem>`. The caller leaves the value's
/// behaviour out and play goes on.
void ReportAuthoringError(const Engine::Behaviour& behaviour, std::string_view problem);

}  // namespace Quarn::QuarnEcsIntegration
