#pragma once

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Transform.h"

namespace Zelvin::Game::Sound {

// The sources a sound controller keeps: one object each under the controller's parent. A source
// destroyed elsewhere (its parent went with a scene) drops out at the next Prune.
template <class Source>
class SoundSourceList {
public:
    explicit SoundSourceList(Engine::GameObject* parent) : _parent(parent) {}

    void Prune() {
        std::erase_if(_sources, [](const auto& ref) { return !ref || ref->IsDestroyPending(); });
    }

    // A new object named `name` under the parent (at the root when the parent is gone).
    Source* Create(const std::string& name) {
        auto* parent = _parent.Get();
        auto* go = Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        auto* source = go->AddComponent<Source>();
        _sources.emplace_back(source);
        return source;
    }

    template <class Pred>
    Source* FindIf(Pred pred) const {
        for (const auto& ref : _sources) {
            if (auto* source = ref.Get(); source && pred(*source)) return source;
        }
        return nullptr;
    }

    // Destroys the objects of the live sources the predicate picks.
    template <class Pred>
    void DestroyIf(Pred pred) {
        Prune();
        std::erase_if(_sources, [&](const auto& ref) {
            if (!pred(*ref)) return false;
            Engine::Object::Destroy(ref->GetGameObject());
            return true;
        });
    }

    [[nodiscard]] std::vector<Source*> Live() const {
        std::vector<Source*> out;
        for (const auto& ref : _sources) {
            if (auto* source = ref.Get()) out.push_back(source);
        }
        return out;
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_sources.size()); }

private:
    std::vector<Engine::ObjectRef<Source>> _sources;
    Engine::ObjectRef<Engine::GameObject> _parent;
};

}  // namespace Zelvin::Game::Sound
