#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Mesh;

/// Wire shapes for `OnDrawGizmos`, added to the debug lines for one frame. All are drawn in the
/// current colour, white at first, and through the current matrix, the identity at first.
namespace Gizmos {

Color GetColor();
void SetColor(Color color);
Matrix4 Matrix();
void SetMatrix(const Matrix4& matrix);

void DrawLine(const Vector3& start, const Vector3& end);
void DrawWireCube(const Vector3& center, const Vector3& size);
/// A circle about each axis.
void DrawWireSphere(const Vector3& center, float radius);
/// Every edge once.
void DrawMesh(const Mesh& mesh);

}  // namespace Gizmos
}  // namespace Engine
