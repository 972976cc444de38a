#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class BlendMode { Alpha = 0, Additive = 1 };

// A shader by name. The renderer knows only how it blends; the name is what materials and the
// game's templates refer to.
class Shader {
public:
    Shader(std::string name, BlendMode blend) : _name(std::move(name)), _blend(blend) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] BlendMode GetBlendMode() const { return _blend; }

    // The shader of that name, one object per name; null for a name that is neither built in nor
    // registered.
    [[nodiscard]] static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds (or replaces the blending of) a named shader.
    static std::shared_ptr<Shader> Register(std::string name, BlendMode blend);

private:
    std::string _name;
    BlendMode _blend;
};

}  // namespace Engine
