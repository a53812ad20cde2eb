#pragma once

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace QuarnGame {

/// Runs an operation on a save's files. A full or read-only disk is logged and never stops play.
template <class Operation>
void GuardSave(const std::string& saveName, Operation&& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not write \"" + saveName + "\": " + error.what());
    }
}

}  // namespace QuarnGame
