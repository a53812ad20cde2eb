#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace QuarnPlugins::Spline {

using Engine::Vector3;

/// A position on a spline.
struct SplineWalker {
    int currentCurveIdx = 0;
    float currentDistance = 0;  ///< along that curve, in local units
    Vector3 currentPos;         ///< in the world
    float t = 0;

    bool operator==(const SplineWalker&) const = default;
};

/// A chain of cubic Bezier curves in its object's space. The parameter t runs from 0 to 1, an equal
/// share for each curve. Lengths are in local units; samples and walkers hold world positions.
class BezierSpline final : public Engine::Behaviour {
public:
    /// How the two handles of a junction are tied together.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };
    ENGINE_DESCRIBE_NESTED_ENUM(BezierControlPointMode, Free, Aligned, Mirrored)

    struct Sample {
        float t = 0;
        Vector3 pos;
    };

    static constexpr float SamplePointGapLength = 0.5F;

    std::vector<Vector3> points;                ///< 3n + 1 for n curves; every third is a junction
    std::vector<BezierControlPointMode> modes;  ///< one for each junction
    float totalLength = 0;
    std::vector<float>
        lengths;  ///< of each curve; worked out on loading where content leaves them out
    std::vector<Sample> samplePoints;

    /// Samples the spline where it is now, evenly from its start. The end is not a sample.
    void CalculateSample();

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    Vector3 GetControlPointLocal(int i) const { return points.at(i); }
    BezierControlPointMode GetControlPointMode(int index) const {
        return modes.at(JunctionOf(index));
    }

    /// The index of the first point of the curve that `t` lies on; `t` becomes that curve's own.
    int GetIdx(float& t) const;
    float GetT(int curveIdx, float curveT) const;
    static Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, float t);

    Vector3 GetPointWorld(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return Engine::Normalized(GetVelocity(t)); }
    Vector3 GetPointAtDistance(float distance) const;

    SplineWalker GetStartWalker() const;
    SplineWalker GetEndWalker() const;
    SplineWalker GetWalker(float t) const;
    /// Needs at least two samples.
    SplineWalker GetClosestPoint(const Vector3& pos) const;
    /// True once the walker has reached the end.
    bool Walk(SplineWalker& walker, float distance) const;
    void WalkBack(SplineWalker& walker, float distance) const;
    float GetSignedDistance(const SplineWalker& from, const SplineWalker& to) const;
    float Distance(const SplineWalker& a, const SplineWalker& b) const;

    // Editing.

    /// A junction takes its handles along.
    void SetControlPointLocal(int i, Vector3 point);
    void SetControlPointMode(int index, BezierControlPointMode mode);
    /// Moves the handle opposite point `i` as their junction's mode demands.
    void EnforceMode(int i);
    void UpdateLengths();
    /// Repeats that curve after itself.
    void AddCurve(int curveIdx);
    void RemoveCurve(int curveIdx);
    void Reverse();
    void Reset() override;

    /// Whether the last point is tied to the first.
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// Whether every point stays at y = 0.
    bool Snap() const { return snap; }
    void SetSnap(bool value);

private:
    static int JunctionOf(int pointIndex) { return (pointIndex + 1) / 3; }

    void Awake() override { CalculateSample(); }
    void OnAfterRead();
    SplineWalker WalkerOn(int curveIdx, float distance) const;
    void MoveHandlesWith(int junctionPoint, const Vector3& point);

    bool loop = false;
    bool snap = false;

    ENGINE_DESCRIBE(BezierSpline, (Engine::Behaviour), points, modes, totalLength, lengths, loop,
                    snap)
};

}  // namespace QuarnPlugins::Spline
