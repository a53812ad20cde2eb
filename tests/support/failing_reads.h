#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/storage/files.h"

namespace Testing {

/// A failing disk under the files that the test picks: while this lasts, every read of one of them
/// fails with `EIO`.
class FailingReads {
public:
    explicit FailingReads(std::function<bool(const std::filesystem::path&)> fails) {
        Engine::Files::SetReadFault([fails = std::move(fails)](const std::filesystem::path& file) {
            return fails(file) ? EIO : 0;
        });
    }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
    ~FailingReads() { Engine::Files::SetReadFault({}); }
};

}  // namespace Testing
