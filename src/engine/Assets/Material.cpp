/*
 * Builds materials from a shader or another material, and answers colour and texture lookups with
 * a fallback instead of an error.
 */
#include "Assets/Material.h"

#include "Assets/Shader.h"
#include "Assets/Texture2D.h"

namespace Engine {

// The base is initialised before _shader, so the name is read before the pointer is moved from.
Material::Material(std::shared_ptr<Shader> shader)
    : Asset(KIND, shader ? shader->Name() : std::string()), _shader(std::move(shader)) {}

Material::Material(const Material& other)
    : Asset(KIND, other.Name()),
      _shader(other._shader),
      _properties(other._properties),
      _colors(other._colors),
      _textures(other._textures) {}

Color Material::GetColor(std::string_view property) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? Color::white() : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

}  // namespace Engine
