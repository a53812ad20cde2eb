#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/reflect/describe.h"

namespace Engine {

class SceneObject;

/// Hears that a transform's world pose is out of date. It is told once, and again only after the
/// world pose has been read. It must not change the scene from inside the call.
class TransformWatcher {
public:
    virtual void OnTransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// A scene object's pose and its place in the hierarchy. The world pose is worked out on demand.
class Transform : public Object {
public:
    Transform() = default;

    Ref<SceneObject> GetSceneObject() const;

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 Position() const { return Vector3(World().matrix[3]); }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales down the hierarchy; it cannot express a shear.
    Vector3 WorldScale() const { return World().scale; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Right() const { return Rotation() * Axis::right; }
    Vector3 Up() const { return Rotation() * Axis::up; }
    Vector3 Forward() const { return Rotation() * Axis::forward; }
    void LookAt(const Vector3& point, const Vector3& up = Axis::up);

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(const Vector3& local) const;
    /// Turned and scaled.
    Vector3 TransformVector(const Vector3& local) const;
    /// Only turned.
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    Ref<Transform> Parent() const { return parent; }
    /// Becomes the last child, or the last root for null. Throws `std::invalid_argument` when the
    /// new parent is this transform or lies below it.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsWithin(Ref<Transform> ancestor) const;

    const std::vector<Ref<Transform>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> Child(int index) const { return children.at(index); }
    /// The descendant at a path of names such as "Model/Bar", or null.
    Ref<Transform> Find(std::string_view path) const;

    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

protected:
    /// After `SetLocalPosition` and everything built on it.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
    };

    const WorldPose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void MarkStale();
    std::vector<Ref<Transform>>& Siblings();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};

    mutable WorldPose world;
    mutable bool stale = true;  ///< if so, everything below is stale too

    SceneObject* owner = nullptr;
    Ref<Transform> parent;
    std::vector<Ref<Transform>> children;
    std::vector<TransformWatcher*> watchers;

    ENGINE_DESCRIBE(Transform, (), localPosition, localRotation, localScale)
};

}  // namespace Engine
