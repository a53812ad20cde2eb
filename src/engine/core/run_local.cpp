#include "engine/core/run_local.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

}  // namespace

void Detail::AtEndOfRun(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void DropRunLocals() {
    // A destructor may call another value back into being; it is then dropped in its turn.
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace Engine
