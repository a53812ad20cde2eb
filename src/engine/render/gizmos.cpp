/*
 * Breaks wire shapes into single segments for the debug lines. The shapes all pass through
 * `DrawLine`, which applies the matrix and colour of the pen as it is called, so a later change of
 * either leaves earlier shapes alone. The pen is shared through `RunLocal`, so a setting stays
 * until someone sets another.
 */
#include "engine/render/gizmos.h"

#include "engine/core/run_local.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

struct GizmoPen {
    Color color = Colors::white;
    Matrix4 matrix;
};

/// A point given along one axis and the two that follow it.
Vector3 About(int axis, float along, Vector2 across) {
    Vector3 point;
    // About(1, -1, {1, 0}) sets y to -1, z to 1 and x to 0.
    point[axis] = along;
    point[(axis + 1) % 3] = across.x;
    point[(axis + 2) % 3] = across.y;
    return point;
}

}  // namespace

Color Gizmos::GetColor() {
    return RunLocal<GizmoPen>().color;
}

void Gizmos::SetColor(Color color) {
    RunLocal<GizmoPen>().color = color;
}

Matrix4 Gizmos::Matrix() {
    return RunLocal<GizmoPen>().matrix;
}

void Gizmos::SetMatrix(const Matrix4& matrix) {
    RunLocal<GizmoPen>().matrix = matrix;
}

void Gizmos::DrawLine(const Vector3& start, const Vector3& end) {
    DebugLines::Draw(Matrix() * Vector4(start, 1), Matrix() * Vector4(end, 1), GetColor());
}

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis gives the four edges parallel to it, twelve in all. For size (2, 4, 6), axis 0
        // and corner (-1, -1) join center + (-1, -2, -3) to center + (1, -2, -3).
        for (const Vector2& corner :
             {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
            DrawLine(center + About(axis, -1, corner) * size / 2.0F,
                     center + About(axis, 1, corner) * size / 2.0F);
        }
    }
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    constexpr int segments = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto pointAt = [&](int step) {
            // Step 24 comes to a full turn, so the last segment closes the circle.
            const float angle = 2 * pi * static_cast<float>(step) / segments;
            return center + About(axis, 0, {std::cos(angle), std::sin(angle)}) * radius;
        };
        for (int step = 0; step < segments; ++step) DrawLine(pointAt(step), pointAt(step + 1));
    }
}

void Gizmos::DrawMesh(const Mesh& mesh) {
    for (const Mesh::Edge& edge : mesh.Edges())
        DrawLine(mesh.Vertices()[edge.from], mesh.Vertices()[edge.to]);
}

}  // namespace Engine
