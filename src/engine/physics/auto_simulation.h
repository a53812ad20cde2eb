#pragma once

namespace Engine {

/// For the frame loop: takes one fixed step in each world that is in use and not stepped by hand.
void RunAutoSimulation();

}  // namespace Engine
