#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace QuarnGame {

/// Runs an operation on a save's files. A full or read-only disk is logged and never stops play.
/// What went wrong is also returned, for a caller that has someone to tell.
template <class Operation>
std::optional<std::string> GuardSave(const std::string& saveName, Operation&& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not write \"" + saveName + "\": " + error.what());
        return error.what();
    }
}

}  // namespace QuarnGame
