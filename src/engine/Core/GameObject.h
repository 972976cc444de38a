#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Base/ScreenVersion.h"
#include "Core/Component.h"
#include "Core/Object.h"
#include "Core/Scene.h"

namespace Engine {

class Scene;
class Transform;
class RectTransform;

// A node of the scene tree: owns its components (the transform first) and its children.
class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the active scene.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(std::string name = "New Game Object", Transform* parent = nullptr);
    ~GameObject() override;

    [[nodiscard]] Transform* GetTransform() const { return _transform; }
    [[nodiscard]] SceneRef GetScene() const { return SceneRef(_scene); }

    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (_layer == layer) return;
        _layer = layer;
        ScreenVersion::Bump();
    }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // OnEnable/OnDisable run for the affected behaviours before this returns.
    void SetActive(bool active);

    // Constructs T in place; Awake (and OnEnable) run now when the object is active, or at its
    // first activation. Adding a RectTransform replaces the plain transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_same_v<T, RectTransform>) {
            return static_cast<T*>(AddRectTransform());
        } else {
            return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
        }
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (auto& c : _components) {
            if (c->IsDestroyPending()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (c->IsDestroyPending()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its parents.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->_parent) {
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // In sibling order; the tree owns them (change it through Transform::SetParent).
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    [[nodiscard]] ObjectRef<GameObject> Ref() { return ObjectRef<GameObject>(this); }

    // The first active object named `name` (or a path "a/b/c" from a root) in the loaded scenes.
    // Grows whenever objects, children, components, activation or enabled states may have
    // changed: what is derived from the tree stays valid while it holds still.
    [[nodiscard]] static std::uint64_t StructureVersion();
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    GameObject(std::string name, Scene* scene);

    Component* AttachComponent(std::unique_ptr<Component> component);
    Component* AddRectTransform();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components) {
            if (c->IsDestroyPending()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& child : _children)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _constructing = false;  // built by Instantiate or a scene builder: hooks wait
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

// Every active component of type T (class or interface) in the loaded scenes, in creation order.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

namespace Detail {
// Components in creation order; entries of destroyed ones are null until the end of the frame.
const std::vector<Component*>& AllComponents();
}  // namespace Detail

template <class T>
T* FindObjectOfType() {
    for (Component* c : Detail::AllComponents()) {
        if (!c || c->IsDestroyPending() || !c->GetGameObject()->ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : Detail::AllComponents()) {
        if (!c || c->IsDestroyPending() || !c->GetGameObject()->ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace Engine
