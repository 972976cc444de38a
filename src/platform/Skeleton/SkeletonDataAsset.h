#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"

namespace Engine {
class Material;
class SkeletonData;
class Texture2D;
}  // namespace Engine

namespace Platform::Skeleton {

class SkeletonData;

// One atlas of a figure with its materials, one per page, named after the page's material
// ("chara_Material", "quest_Material", "skill_Material").
class AtlasAsset {
public:
    std::string name;
    std::vector<std::shared_ptr<Engine::Material>> materials;
};

// A figure's data as the components hold it: the parsed skeleton and its atlases' materials.
class SkeletonDataAsset {
public:
    using TextureLookup = std::function<std::shared_ptr<Engine::Texture2D>(std::string_view name)>;
    // The shader of the atlas materials.
    static constexpr const char* ATLAS_SHADER = "Sprites/Default";

    SkeletonDataAsset(std::shared_ptr<const SkeletonData> data, std::string name);

    // Parses the bytes of a bundle's skeleton data asset (the format of SkeletonFormat.h). Pages
    // whose texture `textures` finds get it as their main texture. Assets read twice from the
    // same bundle asset are one object.
    static Engine::Result<std::shared_ptr<SkeletonDataAsset>> FromAsset(
        const std::shared_ptr<Engine::SkeletonData>& asset, const TextureLookup& textures = {});
    static Engine::Result<std::shared_ptr<SkeletonDataAsset>> FromJson(std::string_view json,
                                                                       std::string name,
                                                                       const TextureLookup& textures = {});

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return _data; }
    std::vector<std::shared_ptr<AtlasAsset>> atlasAssets;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::string _name;
};

}  // namespace Platform::Skeleton
