/*
 * Keeps one shared object per shader name in a process-wide table, which Find reads and Register
 * extends or updates.
 */
#include "Assets/Shader.h"

#include <map>

namespace Engine {
namespace {

using Registry = std::map<std::string, std::shared_ptr<Shader>, std::less<>>;

// Built on the first call, so the built-in names exist before any lookup, even one made during
// static initialisation.
Registry& Shaders() {
    static Registry shaders = [] {
        Registry r;
        for (const char* name : {"UI/Default", "Sprites/Default", "Unlit/Transparent", "Unlit/Texture",
                                 "Mobile/Particles/Alpha Blended", "Particles/Alpha Blended",
                                 // The card list's figures: alpha blended, cut by the canvas masks
                                 // above them as every renderer is.
                                 "Custom/Marrow"})
            r.emplace(name, std::make_shared<Shader>(name, BlendMode::Alpha));
        for (const char* name : {"Mobile/Particles/Additive", "Particles/Additive"})
            r.emplace(name, std::make_shared<Shader>(name, BlendMode::Additive));
        return r;
    }();
    return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

// A known name is overwritten in place rather than given a new object, so materials already
// holding the shader see the new blend mode. The reference into the map stays valid, as no other
// insertion happens here.
std::shared_ptr<Shader> Shader::Register(std::string name, BlendMode blend) {
    auto& slot = Shaders()[name];
    if (slot)
        *slot = Shader(std::move(name), blend);
    else
        slot = std::make_shared<Shader>(std::move(name), blend);
    return slot;
}

}  // namespace Engine
