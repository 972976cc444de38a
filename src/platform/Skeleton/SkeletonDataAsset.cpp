#include "Skeleton/SkeletonDataAsset.h"

#include <map>
#include <string>

#include "Assets/Material.h"
#include "Assets/Shader.h"
#include "Assets/SkeletonData.h"
#include "Skeleton/SkeletonData.h"

namespace Platform::Skeleton {

SkeletonDataAsset::SkeletonDataAsset(std::shared_ptr<const SkeletonData> data, std::string name)
    : _data(std::move(data)), _name(std::move(name)) {}

Engine::Result<std::shared_ptr<SkeletonDataAsset>> SkeletonDataAsset::FromJson(
    std::string_view json, std::string name, const TextureLookup& textures) {
    auto parsed = SkeletonData::Parse(json);
    if (!parsed) return Engine::Error{parsed.GetError().code, name + ": " + parsed.GetError().message};
    auto asset = std::make_shared<SkeletonDataAsset>(std::move(parsed).Value(), std::move(name));
    auto shader = Engine::Shader::Find(ATLAS_SHADER);
    if (!shader) shader = Engine::Shader::Register(ATLAS_SHADER, Engine::BlendMode::Alpha);
    for (const auto& atlas : asset->GetSkeletonData()->atlases) {
        auto held = std::make_shared<AtlasAsset>();
        held->name = atlas.name;
        for (const auto& page : atlas.pages) {
            auto material = std::make_shared<Engine::Material>(shader);
            material->SetName(page.material);
            if (textures && !page.texture.empty()) material->SetMainTexture(textures(page.texture));
            held->materials.push_back(std::move(material));
        }
        asset->atlasAssets.push_back(std::move(held));
    }
    return asset;
}

Engine::Result<std::shared_ptr<SkeletonDataAsset>> SkeletonDataAsset::FromAsset(
    const std::shared_ptr<Engine::SkeletonData>& asset, const TextureLookup& textures) {
    static std::map<const Engine::SkeletonData*,
                    std::pair<std::weak_ptr<Engine::SkeletonData>, std::weak_ptr<SkeletonDataAsset>>>
        cache;
    if (!asset) return Engine::Error::From(SkeletonError::BadJson, "no skeleton data asset");
    std::erase_if(cache, [](const auto& e) { return e.second.first.expired() || e.second.second.expired(); });
    if (auto it = cache.find(asset.get()); it != cache.end()) {
        if (auto held = it->second.second.lock(); held && it->second.first.lock() == asset) return held;
    }
    const auto& bytes = asset->Bytes();
    auto made = FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         asset->Name(), textures);
    if (made) cache[asset.get()] = {asset, made.Value()};
    return made;
}

}  // namespace Platform::Skeleton
