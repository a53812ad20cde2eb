#pragma once

#include "game/play/pipes/pipe_comp.h"

namespace TheGame::Scripts::Pipe {

/// A pipe that the held one could merge into.
struct BouncePipeComp : IComponent {
    Vector3 initialScale;
    Vector3 targetScale;
    Timer timer;

    bool operator==(const BouncePipeComp&) const = default;
};

/// Makes such pipes swell and sink, to catch the eye.
class PipeBounceSystem final : public System {
public:
    void Update() override;

private:
    Filter<BouncePipeComp, PipeComp> bounceFilter;

    ENGINE_DESCRIBE(PipeBounceSystem, (System), bounceFilter)
};

}  // namespace TheGame::Scripts::Pipe
