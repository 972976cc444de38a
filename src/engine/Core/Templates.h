#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Math/Quaternion.h"
#include "Math/Vector.h"

namespace Engine {

class GameObject;
class Transform;
class TemplateAsset;

// Templates (prefabs) are builder functions registered by name. A builder fills the root it is
// given: adds components, children, field values and references. Hooks of the new objects wait
// until the whole tree is built and placed.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string name, Builder builder);
    [[nodiscard]] static bool Contains(std::string_view name);
    static void Unregister(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
    static void Reset();
    // The parameter block (JSON text, see TemplateAsset) of the asset whose template is being
    // built; empty outside a build or for a template built by name.
    [[nodiscard]] static const std::string& CurrentParameters();
};

// A new copy of the template under `parent` keeping the template's local layout (or, with
// worldPositionStays, its world placement). Null when no template has that name.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// The template a bundle or resource asset names.
GameObject* Instantiate(const TemplateAsset& asset, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// A deep copy of a live object: components copied with their values; refs into the copied
// subtree are pointed at the copies, refs outside it are kept.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

template <class T>
T* InstantiateAs(std::string_view templateName, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace Engine

#include "Core/GameObject.h"

template <class T>
T* Engine::InstantiateAs(std::string_view templateName, Transform* parent, bool worldPositionStays) {
    GameObject* go = Instantiate(templateName, parent, worldPositionStays);
    return go ? go->GetComponent<T>() : nullptr;
}
