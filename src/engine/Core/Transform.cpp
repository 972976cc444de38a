/*
 * Stores only local position, rotation and scale, and works out world values by climbing the
 * parents on each call. The tree itself belongs to GameObject and Scene, so reparenting goes
 * through World, and local values are rewritten afterwards if the world placement must hold.
 * Placement does the same sums from the top down, for callers that already have the parent's
 * result.
 */
#include "Core/Transform.h"

#include <algorithm>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Scene.h"
#include "Core/World.h"

namespace Engine {
namespace {

// A zero axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vector3 SafeInverse(Vector3 s) {
    auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}

}  // namespace

int Transform::SiblingCount() const {
    const GameObject* go = GetGameObject();
    return static_cast<int>(go->_parent ? go->_parent->Children().size() : go->_scene->_roots.size());
}

Transform* Transform::Parent() const {
    GameObject* go = GetGameObject();
    return go && go->_parent ? go->_parent->GetTransform() : nullptr;
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent())
        t = p;
    return const_cast<Transform*>(t);
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()->Children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = GetGameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = GetGameObject();
    const auto& list = go->_parent ? go->_parent->Children() : go->_scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == GetGameObject()) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    World::MoveSibling(*GetGameObject(), GetSiblingIndex(), index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SiblingCount() - 1);
}

// Counts the transform itself as its own child, which is what makes SetParent refuse an object as
// its own parent. A null parent gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == parent) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" means "a/b", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (int i = 0; i < current->ChildCount(); ++i) {
            Transform* child = current->GetChild(i);
            if (child->GetGameObject()->Name() == part) {
                // The first match is final. If two children are called "a" and only the second has
                // a "b", "a/b" finds nothing.
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    while (ChildCount() > 0)
        GetChild(0)->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (parent == Parent()) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + go->Name() + "' cannot be moved under its own child");
        return;
    }
    // Read before Detach, since these climb through the old parent.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    // The object is held here between leaving one list and joining another, so go stays valid
    // throughout.
    std::unique_ptr<GameObject> owned = World::Detach(*go);
    if (!owned) return;
    if (parent) {
        World::Attach(std::move(owned), parent->GetGameObject());
    } else {
        World::AttachRoot(std::move(owned), go->_scene);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        Quaternion parentRotation = parent ? parent->Rotation() : Quaternion::identity();
        Change(_localRotation, parentRotation.Inverse() * worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one();
        // World scale 2 under a parent of scale 4 becomes local 0.5; an axis the parent flattens
        // to 0 becomes 0.
        Change(_localScale, Vector3::Scale(worldScale, SafeInverse(parentScale)));
    }
    World::RefreshActivation(*go);
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    // Goes through the virtual setter, so a derived transform can store the position its own way.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    Change(_localRotation, parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then translation. At (10, 0, 0), unrotated with scale 2, local (1, 0,
    // 0) lands on (12, 0, 0); InverseTransformPoint undoes the steps in reverse order.
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Transform::Placement Transform::PlacedUnder(const Placement* parent) const {
    Placement placed;
    Vector3 local;
    if (const RectTransform* rt = const_cast<Transform*>(this)->AsRect()) {
        const bool rectParent = parent && parent->isRect;
        placed.isRect = true;
        // A rect with no parent, or under a plain transform, is measured against a zero-sized
        // parent.
        placed.rect = rt->RectIn(rectParent ? parent->rect.size() : Vector2{});
        local = rectParent ? rt->LocalPositionIn(parent->rect) : rt->LocalPosition();
    } else {
        local = LocalPosition();
    }
    if (!parent) {
        // A root has nothing above it, so its local values are already world values.
        placed.position = local;
        placed.rotation = _localRotation;
        placed.scale = _localScale;
        return placed;
    }
    placed.position = parent->TransformPoint(local);
    placed.rotation = parent->rotation * _localRotation;
    placed.scale = Vector3::Scale(parent->scale, _localScale);
    return placed;
}

// Recurses up to the root for a single object. When walking a whole tree, pass each parent's
// placement to PlacedUnder instead, which saves the climb.
Transform::Placement Transform::GetPlacement() const {
    const Transform* parent = Parent();
    if (!parent) return PlacedUnder(nullptr);
    const Placement above = parent->GetPlacement();
    return PlacedUnder(&above);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // On an axis with zero world scale the result is 0, as the original coordinate cannot be
    // recovered.
    return Vector3::Scale(SafeInverse(LossyScale()), Rotation().Inverse() * (world - Position()));
}

}  // namespace Engine
