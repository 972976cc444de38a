#pragma once

#include <string>
#include <utility>

#include "Assets/Asset.h"

namespace Engine {

// Names the registered builder that makes an object tree (a prefab); the registry lives in Core.
class TemplateAsset final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Template;

    TemplateAsset(std::string name, std::string templateName)
        : Asset(KIND, std::move(name)), _templateName(std::move(templateName)) {}

    [[nodiscard]] const std::string& TemplateName() const { return _templateName; }

private:
    std::string _templateName;
};

}  // namespace Engine
