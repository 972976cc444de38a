#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Asset.h"
#include "Base/ScreenVersion.h"
#include "Math/Color.h"

namespace Engine {

class Shader;
class Texture2D;

// A shader with its property values: floats, colours and textures by property name. The main
// texture and colour are the properties "_MainTex" and "_Color".
class Material final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Material;
    static constexpr const char* MAIN_TEXTURE = "_MainTex";
    static constexpr const char* MAIN_COLOR = "_Color";
    using Properties = std::map<std::string, float, std::less<>>;
    using Colors = std::map<std::string, Color, std::less<>>;
    using Textures = std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>;

    explicit Material(std::string name = {}, Properties properties = {})
        : Asset(KIND, std::move(name)), _properties(std::move(properties)) {}
    // A material of `shader`, named after it.
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy with its own property values (the shader is shared).
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    [[nodiscard]] const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) {
        _shader = std::move(shader);
        ScreenVersion::Bump();
    }

    [[nodiscard]] bool HasProperty(std::string_view property) const {
        return _properties.contains(property) || _colors.contains(property) || _textures.contains(property);
    }
    // 0 for a property the material does not have.
    [[nodiscard]] float GetFloat(std::string_view property) const {
        auto it = _properties.find(property);
        return it == _properties.end() ? 0.0f : it->second;
    }
    void SetFloat(std::string property, float value) {
        _properties[std::move(property)] = value;
        ScreenVersion::Bump();
    }
    [[nodiscard]] const Properties& GetProperties() const { return _properties; }

    // White for a colour the material does not have.
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetColor(std::string property, Color color) {
        _colors[std::move(property)] = color;
        ScreenVersion::Bump();
    }
    [[nodiscard]] Color GetColor() const { return GetColor(MAIN_COLOR); }
    void SetColor(Color color) { SetColor(MAIN_COLOR, color); }

    // Null for a texture the material does not have.
    [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string property, std::shared_ptr<Texture2D> texture) {
        _textures[std::move(property)] = std::move(texture);
        ScreenVersion::Bump();
    }
    [[nodiscard]] std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

private:
    void ReleaseData() override { _textures.clear(); }

    std::shared_ptr<Shader> _shader;
    Properties _properties;
    Colors _colors;
    Textures _textures;
};

}  // namespace Engine
