#pragma once

#include <string_view>

#include "Base/ScreenVersion.h"
#include "Core/Component.h"
#include "Math/Quaternion.h"
#include "Math/Rect.h"
#include "Math/Vector.h"

namespace Engine {

class RectTransform;

// Position, rotation and scale of an object, and its place in the tree.
class Transform : public Copyable<Transform, Component> {
public:
    Transform() = default;

    [[nodiscard]] Transform* Parent() const;
    // Moves this object under `parent` (null: a root of its scene). With worldPositionStays the
    // local values change so the world position, rotation and scale stay put.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* Root() const;
    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform* parent) const;
    // A child by name or by a path of names ("a/b/c"), active or not.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    void DetachChildren();

    [[nodiscard]] virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { Change(_localPosition, position); }
    [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { Change(_localRotation, rotation); }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { Change(_localRotation, Quaternion::Euler(euler)); }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { Change(_localScale, scale); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    // The world position, rotation and scale (and a RectTransform's rect) of an object, found
    // from its parent's in one step: a walk down the tree places each object at a constant cost
    // where Position() and TransformPoint() climb to the root. Same values, same arithmetic.
    struct Placement {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1.0f, 1.0f, 1.0f};
        bool isRect = false;
        Rect rect{};  // the RectTransform's own rect
        [[nodiscard]] Vector3 TransformPoint(Vector3 local) const {
            return position + rotation * Vector3::Scale(scale, local);
        }
    };
    // `parent`: the placement of this object's parent (null for a root).
    [[nodiscard]] Placement PlacedUnder(const Placement* parent) const;
    [[nodiscard]] Placement GetPlacement() const;

    [[nodiscard]] virtual RectTransform* AsRect() { return nullptr; }

protected:
    // The list this object is in: its parent's children or its scene's roots.
    [[nodiscard]] int SiblingCount() const;
    // Writes a drawn value; the screen changes only when the value does.
    template <class T>
    static void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ScreenVersion::Bump();
    }

    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
