#pragma once

#include <map>
#include <string>
#include <utility>

#include "Assets/Asset.h"

namespace Engine {

class Material final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Material;
    using Properties = std::map<std::string, float, std::less<>>;

    explicit Material(std::string name = {}, Properties properties = {})
        : Asset(KIND, std::move(name)), _properties(std::move(properties)) {}

    [[nodiscard]] bool HasProperty(std::string_view property) const { return _properties.contains(property); }
    // 0 for a property the material does not have.
    [[nodiscard]] float GetFloat(std::string_view property) const {
        auto it = _properties.find(property);
        return it == _properties.end() ? 0.0f : it->second;
    }
    void SetFloat(std::string property, float value) { _properties[std::move(property)] = value; }
    [[nodiscard]] const Properties& GetProperties() const { return _properties; }

private:
    Properties _properties;
};

}  // namespace Engine
