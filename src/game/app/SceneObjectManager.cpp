#include "app/SceneObjectManager.h"

#include <algorithm>

namespace Zelvin::Game {

Engine::GameObject* SceneObjectManager::Create(std::string name, bool isAutoRelease, std::string identifier) {
    Engine::GameObject* go = Engine::GameObject::Create(std::move(name));
    Register(go, isAutoRelease, std::move(identifier));
    return go;
}

void SceneObjectManager::Register(Engine::GameObject* obj, bool isAutoRelease, std::string identifier) {
    if (identifier.empty()) {
        do {
            identifier = std::to_string(_nextNumber++);
        } while (Contains(identifier));
    } else if (Contains(identifier)) {
        return;
    }
    _objects.emplace_back(std::move(identifier),
                          ObjectUnit{Engine::ObjectRef<Engine::GameObject>(obj), isAutoRelease});
}

bool SceneObjectManager::Contains(const std::string& identifier) const {
    return std::any_of(_objects.begin(), _objects.end(),
                       [&](const auto& e) { return e.first == identifier; });
}

Engine::GameObject* SceneObjectManager::Find(const std::string& identifier) const {
    for (const auto& [id, unit] : _objects) {
        if (id == identifier) return unit.sceneObject.Get();
    }
    return nullptr;
}

Engine::GameObject* SceneObjectManager::FindByName(const std::string& name) const {
    for (const auto& entry : _objects) {
        Engine::GameObject* go = entry.second.sceneObject.Get();
        if (go && go->Name() == name) return go;
    }
    return nullptr;
}

void SceneObjectManager::AutoRelease() {
    auto entries = _objects;  // destroy hooks may register or look up meanwhile
    for (const auto& entry : entries) {
        Engine::GameObject* go = entry.second.sceneObject.Get();
        if (go && !entry.second.isAutoRelease) continue;
        if (go) Engine::Object::Destroy(go);
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        const auto& id = entry.first;
        std::erase_if(_objects, [&](const auto& e) { return e.first == id; });
    }
}

}  // namespace Zelvin::Game
