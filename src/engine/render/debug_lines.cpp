/*
 * Keeps one list of debug lines for the run and a flag for showing them. The flag does not affect
 * the list, so lines are added and aged while hidden.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/run_local.h"

namespace Engine {
namespace {

struct LineList {
    std::vector<DebugLine> lines;
    bool visible = false;
};

}  // namespace

void DebugLines::Draw(const Vector3& start, const Vector3& end, Color color, float duration) {
    RunLocal<LineList>().lines.push_back({start, end, color, duration});
}

const std::vector<DebugLine>& DebugLines::All() {
    return RunLocal<LineList>().lines;
}

void DebugLines::Clear() {
    RunLocal<LineList>().lines.clear();
}

bool DebugLines::Visible() {
    return RunLocal<LineList>().visible;
}

void DebugLines::SetVisible(bool visible) {
    RunLocal<LineList>().visible = visible;
}

void DebugLines::Age(float seconds) {
    std::vector<DebugLine>& lines = RunLocal<LineList>().lines;
    // Lines age before any are dropped, so one with a duration of 0 stays listed until the next
    // call.
    for (DebugLine& line : lines) line.duration -= seconds;
    // Written as a negation so that a NaN duration is dropped too.
    std::erase_if(lines, [](const DebugLine& line) { return !(line.duration > 0); });
}

}  // namespace Engine
