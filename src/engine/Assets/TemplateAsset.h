#pragma once

#include <string>
#include <utility>

#include "Assets/Asset.h"

namespace Engine {

// Names the registered builder that makes an object tree (a prefab); the registry lives in Core.
//
// Template parameters: an asset may carry a small block of authored values, a JSON object as
// text, so that content differing per bundle (one story map per event with its episode ids and
// looks) is data rather than one builder per bundle. The builder reads the block of the asset it
// is building through Templates::CurrentParameters() while it runs; a template built by name, or
// an asset without a block, gives an empty text. The block is stored in the bundle index under
// "parameters" and is never run as code.
class TemplateAsset final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Template;

    TemplateAsset(std::string name, std::string templateName, std::string parameters = {})
        : Asset(KIND, std::move(name)),
          _templateName(std::move(templateName)),
          _parameters(std::move(parameters)) {}

    [[nodiscard]] const std::string& TemplateName() const { return _templateName; }
    // The authored JSON object, or empty.
    [[nodiscard]] const std::string& Parameters() const { return _parameters; }

private:
    std::string _templateName;
    std::string _parameters;
};

}  // namespace Engine
