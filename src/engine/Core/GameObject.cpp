/*
 * Creates, activates and searches the nodes of the scene tree. Creation and activation are handed
 * to World, while attached components are stored here and then reported to the registry and World.
 * The transform sits first in `_components` and `_transform` points at it, so the two must change
 * together. Searches by name or tag walk the roots of the scenes in index order, then those of the
 * keep-alive scene.
 */
#include "Core/GameObject.h"

#include "Core/ObjectRegistry.h"
#include "Core/RectTransform.h"
#include "Core/Scene.h"
#include "Core/SubtreeWalk.h"
#include "Core/Transform.h"
#include "Core/World.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), _scene(scene) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order, so a component outlives the ones added after it.
    _children.clear();
    // Popping from the back fixes the order, which vector::clear does not promise; the transform
    // at the front goes last.
    while (!_components.empty())
        _components.pop_back();
}

std::uint64_t GameObject::StructureVersion() {
    return World::StructureVersion();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::NewObject(std::move(name), parent ? parent->GetGameObject() : nullptr, false, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return World::NewObject(std::move(name), parent ? parent->GetGameObject() : nullptr, true, false);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::RefreshActivation(*this);
}

// Owner link and ownership are set before the registry and World are told, so code they run can
// already reach this object from the component.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    ObjectRegistry::RegisterComponent(*raw);
    World::ComponentAdded(*this, *raw);
    return raw;
}

// Swaps the plain transform for a RectTransform with the same local position, rotation and scale;
// a second call returns the existing one.
Component* GameObject::AddRectTransform() {
    if (auto* rect = _transform->AsRect()) return rect;
    World::NoteStructureChange();
    auto rect = std::make_unique<RectTransform>();
    rect->SetLocalPosition(_transform->LocalPosition());
    rect->SetLocalRotation(_transform->LocalRotation());
    rect->SetLocalScale(_transform->LocalScale());
    rect->_gameObject = this;
    RectTransform* raw = rect.get();
    std::unique_ptr<Component> old = std::move(_components.front());
    _components.front() = std::move(rect);
    _transform = raw;
    ObjectRegistry::RegisterComponent(*raw);
    // `_transform` already points at the replacement when the old transform dies; raw pointers to
    // the old one dangle from here on.
    old.reset();
    return raw;
}

namespace {

GameObject* FindByName(GameObject& root, std::string_view name) {
    GameObject* found = nullptr;
    ForEachInSubtree(root, SubtreePolicy::ActiveOnly, [&](GameObject& go) {
        if (go.Name() != name) return SubtreeStep::Continue;
        found = &go;
        return SubtreeStep::Stop;
    });
    return found;
}

// Stops at the first root for which `f` returns true.
template <class F>
void ForEachRoot(F&& f) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
            if (f(*root)) return;
        }
    }
    for (GameObject* root : SceneManager::KeepAliveScene()->GetRootGameObjects()) {
        if (f(*root)) return;
    }
}

void CollectTagged(GameObject& root, std::string_view tag, std::vector<GameObject*>& out) {
    ForEachInSubtree(root, SubtreePolicy::ActiveOnly, [&](GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(&go);
    });
}

}  // namespace

// A bare name matches at any depth, while a slash anchors the search at a root: "/a/b" gives root
// "a" and rest "b", and "/a" matches only a root named "a".
GameObject* GameObject::Find(std::string_view name) {
    GameObject* result = nullptr;
    std::string_view path = name;
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    auto slash = path.find('/');
    if (slash == std::string_view::npos && !rooted) {
        ForEachRoot([&](GameObject& root) { return (result = FindByName(root, path)) != nullptr; });
        return result;
    }
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    ForEachRoot([&](GameObject& root) {
        if (root.Name() != rootName || !root.ActiveInHierarchy()) return false;
        GameObject* candidate = &root;
        if (!rest.empty()) {
            Transform* t = root.GetTransform()->Find(rest);
            candidate = t ? t->GetGameObject() : nullptr;
        }
        // A root whose path leads nowhere or to an inactive object leaves `result` null, so a
        // later root of the same name is still tried.
        if (candidate && candidate->ActiveInHierarchy()) result = candidate;
        return result != nullptr;
    });
    return result;
}

// Builds the whole tagged list to take its first entry, so it costs as much as
// FindGameObjectsWithTag.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachRoot([&](GameObject& root) {
        CollectTagged(root, tag, out);
        return false;
    });
    return out;
}

}  // namespace Engine
