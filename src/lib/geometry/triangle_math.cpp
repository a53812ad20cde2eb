/*
 * Finds where a point lies relative to a triangle. In space, the point is expressed by its
 * fractions along AB and AC, which serve both as weights and to pick the nearest edge. In the
 * plane, the signs of three cross products decide.
 */
#include "lib/geometry/triangle_math.h"

namespace Quarn::QuarnLib::Math::TriangleMath {
namespace {

using namespace Engine;

/// A point P projected into the plane of a triangle ABC, as A + s AB + t AC.
struct Projection {
    // Members are initialized in the order declared here, so the dot products must stay ahead of
    // the values computed from them.
    float abab, abac, acac, apab, apac;  ///< dot products
    float determinant;
    float scaledS, scaledT;  ///< times the determinant

    Projection(const Vector3& ab, const Vector3& ac, const Vector3& ap)
        : abab(Dot(ab, ab)),
          abac(Dot(ab, ac)),
          acac(Dot(ac, ac)),
          apab(Dot(ap, ab)),
          apac(Dot(ap, ac)),
          determinant(abab * acac - abac * abac),
          scaledS(acac * apab - abac * apac),
          scaledT(abab * apac - abac * apab) {}

    // The determinant is the squared length of AB x AC, which is zero for a triangle without area.
    Vector2 InPlane() const { return Vector2(scaledS, scaledT) / determinant; }

    /// The (s, t) of the nearest point, by the region of the plane that P lies over.
    Vector2 Nearest() const {
        // The determinant is positive, so the scaled values can be compared without dividing. This
        // is s + t <= 1, the side of BC where A lies. For A (0,0), B (4,0), C (0,4) and P (4,4),
        // the sum is 512 against 256, so BC is used and gives (0.5, 0.5), the point (2,2).
        if (scaledS + scaledT <= determinant) {
            // With both negative, P lies past corner A. AB is nearest only if P reaches forward
            // along it; otherwise AC, clamped, covers the rest.
            if (scaledS < 0) return scaledT < 0 && apab > 0 ? OnAB() : OnAC();
            return scaledT < 0 ? OnAB() : InPlane();
        }
        // Past corner C, the comparison asks whether P projects onto BC beyond C towards B. The
        // next line does the same from B.
        if (scaledS < 0) return acac - apac > abac - apab ? OnBC() : OnAC();
        if (scaledT < 0) return abab - apab > abac - apac ? OnBC() : OnAB();
        return OnBC();
    }

private:
    static float EdgeFraction(float along, float sqrLength) {
        // Clamps to the edge's ends, and divides only when `along` lies strictly between 0 and
        // `sqrLength`, so never by zero.
        if (along <= 0) return 0;
        return along < sqrLength ? along / sqrLength : 1;
    }

    Vector2 OnAB() const { return {EdgeFraction(apab, abab), 0}; }
    Vector2 OnAC() const { return {0, EdgeFraction(apac, acac)}; }
    Vector2 OnBC() const {
        const float s = EdgeFraction((acac - apac) - (abac - apab), abab - 2 * abac + acac);
        return {s, 1 - s};
    }
};

/// For each edge, positive when the point lies to its left.
Vector3 Sides(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& point) {
    return {Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)};
}

bool NoneNegative(const Vector3& v) {
    return v.x >= 0 && v.y >= 0 && v.z >= 0;
}

}  // namespace

Vector3 Barycentric(const Vector3& p, const Vector3& triangleA, const Vector3& triangleB,
                    const Vector3& triangleC) {
    // A point off the plane gets the weights of its projection.
    const Vector2 weights =
        Projection(triangleB - triangleA, triangleC - triangleA, p - triangleA).InPlane();
    return {weights, 1 - weights.x - weights.y};
}

bool IsPointInsideTriangle1(const Vector2& triangleA, const Vector2& triangleB,
                            const Vector2& triangleC, const Vector2& point) {
    const Vector3 sides = Sides(triangleA, triangleB, triangleC, point);
    return NoneNegative(sides) || NoneNegative(-sides);
}

bool IsPointInsideTriangle2(const Vector2& triangleA, const Vector2& triangleB,
                            const Vector2& triangleC, const Vector2& point) {
    return NoneNegative(Sides(triangleA, triangleB, triangleC, point));
}

Vector3 GetClosestPointOnTriangle(const Vector3& triangleA, const Vector3& triangleB,
                                  const Vector3& triangleC, const Vector3& point) {
    const Vector3 ab = triangleB - triangleA;
    const Vector3 ac = triangleC - triangleA;
    const Vector2 nearest = Projection(ab, ac, point - triangleA).Nearest();
    return triangleA + ab * nearest.x + ac * nearest.y;
}

}  // namespace Quarn::QuarnLib::Math::TriangleMath
