/*
 * Measures, walks and edits a chain of cubic curves. `lengths` and `totalLength` are derived from
 * the points and drive the conversions between distance and t, so they must be brought up to date
 * once points change. A walker carries a curve index and a distance on that curve, which lets Walk
 * and WalkBack go on from there without measuring from the start. The samples are a separate
 * snapshot for GetClosestPoint: neither an edit nor a moved transform refreshes them until
 * CalculateSample runs again.
 */
#include "game/plugins/spline/bezier_spline.h"

#include <algorithm>
#include <numeric>

#include "lib/geometry/bezier_math.h"
#include "lib/geometry/line_math.h"

namespace QuarnPlugins::Spline {

namespace BezierMath = QuarnGame::Templates::Spline::BezierMath;

void BezierSpline::OnAfterRead() {
    if (points.empty()) return;
    // Missing modes are filled with Free, the enum's zero value.
    modes.resize(CurveCount() + 1);
    if (lengths.empty()) UpdateLengths();
}

void BezierSpline::CalculateSample() {
    // A length of 1.2 gives 3 samples, 0.4 apart, at 0, 0.4 and 0.8. A length of zero gives none,
    // and the return below avoids dividing by zero.
    samplePoints.assign(std::max(Engine::CeilToInt(totalLength / SamplePointGapLength), 0), {});
    if (samplePoints.empty()) return;
    const float step = totalLength / static_cast<float>(samplePoints.size());
    SplineWalker walker = GetStartWalker();
    for (Sample& sample : samplePoints) {
        sample = {walker.t, walker.currentPos};
        Walk(walker, step);
    }
}

// With two curves, t = 0.75 becomes 1.5: curve 1, so index 3, with a t of 0.5. From t = 1 on, the
// result is the end of the last curve, not the start of one past it.
int BezierSpline::GetIdx(float& t) const {
    if (t >= 1) {
        t = 1;
        return ControlPointCount() - 4;
    }
    t = Engine::Clamp01(t) * static_cast<float>(CurveCount());
    const int curveIdx = std::min(Engine::TruncateToInt(t), CurveCount() - 1);
    t -= static_cast<float>(curveIdx);
    return 3 * curveIdx;
}

float BezierSpline::GetT(int curveIdx, float curveT) const {
    return (static_cast<float>(curveIdx) + curveT) / static_cast<float>(CurveCount());
}

Vector3 BezierSpline::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                         const Vector3& p3, float t) {
    return BezierMath::GetFirstDerivative(p0, p1, p2, p3, Engine::Clamp01(t));
}

Vector3 BezierSpline::GetPointWorld(float t) const {
    const int first = GetIdx(t);
    return GetTransform()->TransformPoint(BezierMath::GetPoint(points, first, t));
}

Vector3 BezierSpline::GetVelocity(float t) const {
    const int i = GetIdx(t);
    // As a vector this takes the transform's rotation and scale but not its position. The rate is
    // per unit of the curve's own t, not the spline's.
    return GetTransform()->TransformVector(
        GetFirstDerivative(points.at(i), points.at(i + 1), points.at(i + 2), points.at(i + 3), t));
}

Vector3 BezierSpline::GetPointAtDistance(float distance) const {
    if (distance >= totalLength) return GetEndWalker().currentPos;
    SplineWalker walker = GetStartWalker();
    // Zero and negative distances stay at the start.
    if (distance > std::numeric_limits<float>::denorm_min()) Walk(walker, distance);
    return walker.currentPos;
}

SplineWalker BezierSpline::GetStartWalker() const {
    return {0, 0, GetTransform()->TransformPoint(points.at(0)), 0};
}

SplineWalker BezierSpline::GetEndWalker() const {
    const int last = CurveCount() - 1;
    return {last, lengths.at(last), GetTransform()->TransformPoint(points.back()), 1};
}

SplineWalker BezierSpline::GetWalker(float t) const {
    if (t >= 1) return GetEndWalker();
    // GetIdx overwrites its argument, and the spline's own t is still needed below.
    float curveT = t;
    const int curveIdx = GetIdx(curveT) / 3;
    return {curveIdx, BezierMath::GetLengthSimpsons(points, 3 * curveIdx, 0, curveT),
            GetPointWorld(t), Engine::Clamp01(t)};
}

SplineWalker BezierSpline::WalkerOn(int curveIdx, float distance) const {
    const float u =
        BezierMath::GetTValueAtDistance(points, 3 * curveIdx, distance, lengths.at(curveIdx));
    return {curveIdx, distance,
            GetTransform()->TransformPoint(BezierMath::GetPoint(points, 3 * curveIdx, u)),
            GetT(curveIdx, u)};
}

// Searches the straight segments between samples, then turns the place on the best one into t:
// halfway between samples at 0.2 and 0.4 gives 0.3. The walker returned lies on the curve, so its
// position can differ from the one found on the segment.
SplineWalker BezierSpline::GetClosestPoint(const Vector3& pos) const {
    float best = std::numeric_limits<float>::max();
    float bestT = 0;
    for (std::size_t i = 0; i + 1 < samplePoints.size(); ++i) {
        const Sample& from = samplePoints[i];
        const Sample& to = samplePoints[i + 1];
        const Vector3 closest =
            Quarn::QuarnLib::Math::LineMath::GetClosestPointOnLineSegment(pos, from.pos, to.pos);
        if (const float distance = Engine::SqrMagnitude(closest - pos); distance < best) {
            best = distance;
            const float along = Engine::InverseLerp(0, Engine::Distance(from.pos, to.pos),
                                                    Engine::Distance(from.pos, closest));
            bestT = Engine::Lerp(from.t, to.t, along);
        }
    }
    return GetWalker(bestT);
}

bool BezierSpline::Walk(SplineWalker& walker, float distance) const {
    // Counted from the start of the current curve. With lengths 3 and 4, a walker at 2 on curve 0
    // that goes 2 further has 4, and ends 1 along curve 1. Landing exactly on an inner junction
    // puts it at 0 on the next curve. A loop is not wrapped round.
    float remaining = walker.currentDistance + distance;
    for (int i = walker.currentCurveIdx; i < CurveCount(); remaining -= lengths.at(i++)) {
        if (remaining < lengths.at(i)) {
            walker = WalkerOn(i, remaining);
            return false;
        }
    }
    walker = GetEndWalker();
    return true;
}

void BezierSpline::WalkBack(SplineWalker& walker, float distance) const {
    // With lengths 3 and 4, going back 2 from 1 on curve 1 leaves -1, and adding curve 0's 3 gives
    // 2. Going past the start stops there.
    float remaining = walker.currentDistance - distance;
    int i = walker.currentCurveIdx;
    while (remaining < 0 && i > 0) remaining += lengths.at(--i);
    walker = remaining < 0 ? GetStartWalker() : WalkerOn(i, remaining);
}

float BezierSpline::GetSignedDistance(const SplineWalker& from, const SplineWalker& to) const {
    return from.t > to.t ? -Distance(from, to) : Distance(from, to);
}

float BezierSpline::Distance(const SplineWalker& a, const SplineWalker& b) const {
    if (a.t > b.t) return Distance(b, a);
    float wholeCurves = 0;
    for (int i = a.currentCurveIdx; i < b.currentCurveIdx; ++i) wholeCurves += lengths.at(i);
    // With lengths 3, 4 and 5, from 1 on curve 0 to 2 on curve 2 is 7 - 1 + 2 = 8.
    return wholeCurves - a.currentDistance + b.currentDistance;
}

void BezierSpline::SetControlPointLocal(int i, Vector3 point) {
    if (snap) point.y = 0;
    // Must come before the point is written, since the offset is taken from its old place.
    if (i % 3 == 0) MoveHandlesWith(i, point);
    points.at(i) = point;
    EnforceMode(i);
    UpdateLengths();
}

void BezierSpline::MoveHandlesWith(int junctionPoint, const Vector3& point) {
    const Vector3 offset = point - points.at(junctionPoint);
    const int last = ControlPointCount() - 1;
    if (loop && (junctionPoint == 0 || junctionPoint == last)) {
        points[1] += offset;
        points[last - 1] += offset;
        // Index 0 gives the last point and the last index gives 0, so the ends stay together.
        points[last - junctionPoint] = point;
        return;
    }
    if (junctionPoint > 0) points[junctionPoint - 1] += offset;
    if (junctionPoint < last) points[junctionPoint + 1] += offset;
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int junction = JunctionOf(index);
    modes.at(junction) = mode;
    // On a loop both ends are one junction, so they share a mode.
    if (loop && (junction == 0 || junction == CurveCount())) modes.front() = modes.back() = mode;
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int i) {
    const int junction = JunctionOf(i);
    const BezierControlPointMode mode = modes.at(junction);
    const bool atEnd = junction == 0 || junction == CurveCount();
    if (mode == BezierControlPointMode::Free || (atEnd && !loop)) return;

    // The handle on the side of `i` stays and the opposite one moves; if `i` is the junction
    // itself, the handle after it moves. A loop's ends wrap round: with 7 points, junction 0 sits
    // between points 5 and 1.
    const int middle = 3 * junction;
    int fixed = junction == 0 ? ControlPointCount() - 2 : middle - 1;
    int enforced = junction == CurveCount() ? 1 : middle + 1;
    if (i > middle) std::swap(fixed, enforced);
    Vector3 tangent = points[middle] - points[fixed];
    // Aligned keeps the moved handle's own distance, while Mirrored copies the fixed one's. With
    // the fixed handle 2 to the left and the other 5 away, the latter goes 5 to the right if
    // Aligned, 2 if Mirrored.
    if (mode == BezierControlPointMode::Aligned)
        tangent = Engine::Normalized(tangent) * Engine::Distance(points[middle], points[enforced]);
    points[enforced] = points[middle] + tangent;
}

void BezierSpline::UpdateLengths() {
    lengths.resize(CurveCount());
    for (int i = 0; i < CurveCount(); ++i) {
        lengths[i] = BezierMath::GetLengthSimpsons(points, 3 * i, 0, 1);
    }
    totalLength = std::accumulate(lengths.begin(), lengths.end(), 0.0F);
}

void BezierSpline::AddCurve(int curveIdx) {
    curveIdx = Engine::Clamp(curveIdx, 0, CurveCount() - 1);
    const auto curve = points.begin() + 3 * curveIdx;
    const Vector3 chord = curve[3] - curve[0];
    // Points at x = 1, 2, 3 and 4 have a chord of 3, so 5, 6 and 7 follow them. A later curve now
    // starts from the new end.
    points.insert(curve + 4, {curve[1] + chord, curve[2] + chord, curve[3] + chord});
    modes.insert(modes.begin() + curveIdx + 2, BezierControlPointMode::Free);
    EnforceMode(3 * curveIdx);
    if (loop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
    UpdateLengths();
}

void BezierSpline::RemoveCurve(int curveIdx) {
    if (curveIdx < 0 || curveIdx >= CurveCount()) return;
    // The last curve leaves its start behind as the new end; any other takes its start with it.
    const int fromEnd = curveIdx == CurveCount() - 1 ? 1 : 0;
    // Of 7 points, removing curve 0 takes points 0 to 2 and mode 0; removing curve 1, the last,
    // takes points 4 to 6 and mode 2.
    const auto first = points.begin() + 3 * curveIdx + fromEnd;
    points.erase(first, first + 3);
    modes.erase(modes.begin() + curveIdx + fromEnd);
    // Removing the sole curve leaves one point, with no handles to adjust.
    if (CurveCount() > 0) EnforceMode(3 * curveIdx);
    UpdateLengths();
}

void BezierSpline::Reverse() {
    // With n curves, point i becomes 3n - i, so junctions stay on multiples of three.
    std::ranges::reverse(points);
    // Left in their old order, these would describe other curves and junctions.
    std::ranges::reverse(lengths);
    std::ranges::reverse(modes);
}

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes.assign(2, BezierControlPointMode::Free);
    UpdateLengths();
}

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (!loop) return;
    modes.back() = modes.front();
    // Setting the first point to its own place with `loop` already on pulls the last point onto
    // it, applies the shared mode and measures again.
    SetControlPointLocal(0, points.front());
}

void BezierSpline::SetSnap(bool value) {
    snap = value;
    if (!snap) return;
    // The old heights are overwritten, so turning snap off does not bring them back.
    for (Vector3& point : points) point.y = 0;
}

}  // namespace QuarnPlugins::Spline
