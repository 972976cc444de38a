#pragma once

#include <string>
#include <utility>

#include "Assets/Asset.h"

namespace Engine {

// A font by name; the text renderer resolves the name to a face.
class Font final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Font;

    explicit Font(std::string name) : Asset(KIND, std::move(name)) {}
};

}  // namespace Engine
