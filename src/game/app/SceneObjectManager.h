#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "app/Singleton.h"

namespace Zelvin::Game {

// One registered object and whether a page change releases it.
struct ObjectUnit {
    Engine::ObjectRef<Engine::GameObject> sceneObject;
    bool isAutoRelease = false;
};

// Engine objects by identifier; the auto-release ones are destroyed after each page change.
class SceneObjectManager : public Zelvin::Util::Singleton<SceneObjectManager> {
public:
    // A new empty object, registered; returned even when the identifier was taken.
    Engine::GameObject* Create(std::string name, bool isAutoRelease, std::string identifier = {});
    template <class T>
    T* Create(std::string name, bool isAutoRelease, std::string identifier = {}) {
        Engine::GameObject* go = Create(std::move(name), isAutoRelease, std::move(identifier));
        return go->AddComponent<T>();
    }

    // An empty identifier takes the next free number ("0", "1", ...). A taken identifier
    // registers nothing and leaves the object alone.
    void Register(Engine::GameObject* obj, bool isAutoRelease, std::string identifier = {});
    [[nodiscard]] Engine::GameObject* Find(const std::string& identifier) const;
    // The first live registered object with that name, in registration order.
    [[nodiscard]] Engine::GameObject* FindByName(const std::string& name) const;
    // Drops entries whose objects are gone; destroys and drops the auto-release ones.
    void AutoRelease();

    [[nodiscard]] std::size_t Count() const { return _objects.size(); }

private:
    friend class Zelvin::Util::Singleton<SceneObjectManager>;
    SceneObjectManager() = default;

    [[nodiscard]] bool Contains(const std::string& identifier) const;

    std::vector<std::pair<std::string, ObjectUnit>> _objects;
    // Numbers handed to unnamed entries only grow, so a removal never makes one collide.
    std::uint64_t _nextNumber = 0;
};

}  // namespace Zelvin::Game
