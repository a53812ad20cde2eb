#pragma once

#include <ranges>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "lib/vocabulary.h"

/// Every operation here accepts its arguments and draws nothing.
namespace QuarnLib::DebugUtils::QrnDebug {

using Engine::Color;

inline void DrawText(std::string_view /*text*/, const Vector3& /*pos*/, Color /*color*/,
                     int /*fontSize*/) {}
inline void DrawTextOnGizmos(std::string_view /*text*/, const Vector3& /*pos*/, Color /*color*/,
                             int /*fontSize*/) {}

inline void DrawLine(const Vector3& /*startPos*/, const Vector3& /*endPos*/, Color /*color*/,
                     float /*duration*/) {}
inline void DrawRay(const Vector3& /*startPos*/, const Vector3& /*movement*/, Color /*color*/,
                    float /*duration*/) {}
inline void DrawRay(const Engine::Ray& /*ray*/, float /*distance*/, Color /*color*/,
                    float /*duration*/) {}
template <class Hit>
void DrawRay(const Engine::Ray& /*ray*/, float /*distance*/, const Hit& /*hit*/,
             float /*hitMarkRadius*/, Color /*color*/, float /*duration*/) {}
inline void DrawAxis(const Vector3& /*center*/, const Vector3& /*right*/, const Vector3& /*up*/,
                     const Vector3& /*forward*/, float /*length*/, float /*duration*/) {}
inline void DrawCross(const Vector3& /*pos*/, float /*radius*/, Color /*color*/,
                      float /*duration*/) {}
inline void DrawCube(const Vector3& /*center*/, const Vector3& /*size*/, const Quaternion& /*rot*/,
                     Color /*color*/, float /*duration*/) {}

// A path is a list or a `DynamicArray` of 2D or 3D points.
template <std::ranges::range Path>
void DrawPath(const Path& /*path*/, Color /*color*/, float /*duration*/) {}
template <std::ranges::range Path>
void DrawPathLooped(const Path& /*path*/, Color /*color*/, float /*duration*/) {}
template <std::ranges::range Path>
void DrawPathLoopedWthOffset(const Path& /*path*/, Color /*color*/,
                             const std::ranges::range_value_t<Path>& /*offset*/,
                             float /*duration*/) {}

inline void DrawFieldOfView(const Vector3& /*pos*/, const Vector3& /*forwardNormalized*/,
                            float /*visionHalfAngleDeg*/, float /*offset*/, float /*range*/,
                            Color /*color*/, float /*duration*/, int /*nSteps*/) {}
inline void DrawArch(const Vector3& /*pos*/, const Vector3& /*forwardNormalized*/,
                     float /*halfAngle*/, float /*angleOffset*/, float /*range*/, Color /*color*/,
                     float /*duration*/, int /*nSteps*/) {}
inline void DrawCircleOnPlane(const Vector3& /*center*/, const Vector3& /*planeNormal*/,
                              float /*radius*/, Color /*color*/, float /*duration*/,
                              int /*nSteps*/) {}
inline void DrawCircleOnXY(const Vector3& /*center*/, float /*radius*/, Color /*color*/,
                           float /*duration*/, int /*nSteps*/) {}
inline void DrawCircleOnXZ(const Vector3& /*center*/, float /*radius*/, Color /*color*/,
                           float /*duration*/, int /*nSteps*/) {}
inline void DrawCircleOnYZ(const Vector3& /*center*/, float /*radius*/, Color /*color*/,
                           float /*duration*/, int /*nSteps*/) {}
inline void DrawSphere(const Vector3& /*center*/, float /*radius*/, Color /*color*/,
                       float /*duration*/, int /*nSteps*/) {}

inline void DrawCircleOnPlaneGizmos(const Vector3& /*center*/, const Vector3& /*planeNormal*/,
                                    float /*radius*/, int /*nSteps*/) {}
inline void DrawCircleOnXYGizmos(const Vector3& /*center*/, float /*radius*/, int /*nSteps*/) {}
inline void DrawCircleOnXZGizmos(const Vector3& /*center*/, float /*radius*/, Color /*color*/,
                                 int /*nSteps*/) {}
inline void DrawCircleOnYZGizmos(const Vector3& /*center*/, float /*radius*/, int /*nSteps*/) {}

}  // namespace QuarnLib::DebugUtils::QrnDebug
