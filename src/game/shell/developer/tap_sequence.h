#pragma once

#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/reflect/describe.h"

namespace QuarnGame::DeveloperWindow {

enum class Side { left, right };
ENGINE_DESCRIBE_ENUM(Side, left, right)

/// The presses that open the console, as the content sets them.
struct TapSequenceSettings : Engine::Asset {
    std::vector<Side> sequence;

    ENGINE_DESCRIBE(TapSequenceSettings, (), sequence)
};

/// Follows the presses in the upper half of the screen through the console's tap sequence.
class TapSequence {
public:
    /// Takes this frame's press, if there is one; true when it completes the sequence. A wrong
    /// press starts over and does not itself count as a first step.
    bool Update();
    void Restart() { stepIdx = 0; }

private:
    /// Null for a sequence that cannot be read or entered: its length is not six, or a step is
    /// neither left nor right. The first time in a run, an error says why.
    static std::shared_ptr<const TapSequenceSettings> LoadSettings();

    std::shared_ptr<const TapSequenceSettings> settings = LoadSettings();
    std::size_t stepIdx = 0;
};

}  // namespace QuarnGame::DeveloperWindow
