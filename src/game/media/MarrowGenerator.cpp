/*
 * Dresses a skeleton figure by fetching asset bundles and overriding the figure's atlas materials
 * with new ones that carry the loaded textures. The Initialize variants turn their ids into bundle
 * names with a role and pass them to Load, which on arrival hands each texture to SetTexture.
 * SetSkeletonDataAsset replaces the skeleton itself and drops the material overrides, so it has to
 * finish before textures are loaded for the new skeleton. Results arrive through callbacks, and
 * the component is held by a reference that is tested first: if it is gone by then, neither
 * callback runs.
 */
#include "media/MarrowGenerator.h"

#include <cstdio>
#include <utility>

#include "Assets/AssetBundle.h"
#include "Assets/Material.h"
#include "Assets/Shader.h"
#include "Assets/SkeletonData.h"
#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/MeshRenderer.h"
#include "app/AC.h"
#include "net/assets/DownloadAssetManager.h"

using QuestType = Zelvin::Game::EnumList::QuestType;

namespace {

constexpr const char* REHEARSAL_TEXTURES = "partial/textures/page/rehearsal";

// A function-local static gives the one loader shared by all generators, built on first use and
// empty until SetBundleLoader fills it.
MarrowGenerator::BundleLoader& Loader() {
    static MarrowGenerator::BundleLoader loader;
    return loader;
}

void LoadBundles(const std::vector<std::string>& names,
                 std::function<void(const MarrowGenerator::Bundles&)> onFinish,
                 MarrowGenerator::Failure onError) {
    // An installed loader takes over the whole request. Otherwise the download manager's result is
    // reduced to name and bundle, and an entry without a bundle loader is left out, so the
    // receiver must cope with names missing from the map.
    if (Loader()) return Loader()(names, std::move(onFinish), std::move(onError));
    using Manager = Zelvin::Game::DownloadAssetManager;
    Manager::Instance().LoadFromCacheOrDownload(
        names, Manager::LoadMapFinish([onFinish = std::move(onFinish)](const auto& loaded) {
            MarrowGenerator::Bundles bundles;
            for (const auto& [name, data] : loaded)
                if (auto loader = data.assetBundleLoader()) bundles[name] = loader->bundle();
            onFinish(bundles);
        }),
        Manager::TextError([onError = std::move(onError)](const std::string& text) {
            if (onError) onError(text);
        }));
}

// Takes the first asset that loads as T in the bundle's own name order, so callers need not know
// asset names. A null bundle or one without a T gives null.
template <class T>
std::shared_ptr<T> FirstOfKind(const std::shared_ptr<Engine::AssetBundle>& bundle) {
    if (!bundle) return nullptr;
    for (const auto& name : bundle->GetAllAssetNames())
        if (auto asset = bundle->LoadAsset<T>(name)) return asset;
    return nullptr;
}

// These names are compared with the atlas material's name in SetTexture, so a material called
// anything else gets no texture from there.
const char* MaterialOf(MarrowGenerator::TextureType type) {
    switch (type) {
        case MarrowGenerator::TextureType::CHARA:
            return MarrowGenerator::CHARA_MATERIAL;
        case MarrowGenerator::TextureType::QUEST:
            return MarrowGenerator::QUEST_MATERIAL;
        case MarrowGenerator::TextureType::SKILL:
            return MarrowGenerator::SKILL_MATERIAL;
    }
    return "";
}

const char* RoleName(MarrowGenerator::TextureType type) {
    switch (type) {
        case MarrowGenerator::TextureType::CHARA:
            return "chara";
        case MarrowGenerator::TextureType::QUEST:
            return "quest";
        case MarrowGenerator::TextureType::SKILL:
            return "skill";
    }
    return "";
}

// Failure handlers are optional; without one the text goes to the error log rather than being
// lost.
void Report(const MarrowGenerator::Failure& onError, const std::string& text) {
    if (onError) {
        onError(text);
    } else {
        Engine::Debug::LogError("Figure not dressed: " + text);
    }
}

}  // namespace

void MarrowGenerator::SetBundleLoader(BundleLoader loader) {
    Loader() = std::move(loader);
}

// Event 0 with stage 3 gives "partial/textures/page/rehearsal/rehearsal_motion_3"; event 12 with
// stage 3 gives "partial/page/event/story12/textures/rehearsal/rehearsal_motion_12_3".
std::string MarrowGenerator::RehearsalTexturePath(int eventId, int stageId) {
    if (eventId == 0) return std::string(REHEARSAL_TEXTURES) + "/rehearsal_motion_" + std::to_string(stageId);
    // The event's rehearsal texture folder.
    return "partial/page/event/story" + std::to_string(eventId) + "/textures/rehearsal/rehearsal_motion_" +
           std::to_string(eventId) + "_" + std::to_string(stageId);
}

void MarrowGenerator::TakeSkeleton() {
    skeletonAnimation = GetGameObject()->GetComponent<Platform::Skeleton::SkeletonAnimation>();
}

void MarrowGenerator::Initialize(int charaId, int stageId, int textureId, QuestType questType,
                                 Callback callback, Failure onError) {
    // The skill path gets texture id 0 whatever textureId is; only the character path varies with
    // it.
    Load({{AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, charaId, textureId, QuestType::NONE),
           TextureType::CHARA},
          {AC::GetSDQuestTexturePath(std::to_string(stageId), questType), TextureType::QUEST},
          {AC::GetSDTexturePath(AC::SpriteType::SD_SKILL, charaId, 0, QuestType::NONE), TextureType::SKILL}},
         std::move(callback), std::move(onError));
}

void MarrowGenerator::Initialize(int charaId, int stageId, int textureId, QuestType questType,
                                 const std::string& shader, Callback callback, Failure onError) {
    // Stored before loading because CreateMaterial reads it when the textures arrive; an empty
    // name keeps the shader already set.
    if (!shader.empty()) _shader = shader;
    Initialize(charaId, stageId, textureId, questType, std::move(callback), std::move(onError));
}

void MarrowGenerator::Initialize(int charaId, const std::string& actionName, int textureId,
                                 QuestType questType, Callback callback, Failure onError) {
    (void)questType;
    Load({{AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, charaId, textureId, QuestType::NONE),
           TextureType::CHARA},
          {AC::GetSDQuestTexturePath(actionName), TextureType::QUEST},
          {AC::GetSDTexturePath(AC::SpriteType::SD_SKILL, charaId, 0, QuestType::NONE), TextureType::SKILL}},
         std::move(callback), std::move(onError));
}

void MarrowGenerator::Initialize(int charaId, int textureId, Callback callback, Failure onError) {
    Load({{AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, charaId, textureId, QuestType::NONE),
           TextureType::CHARA}},
         std::move(callback), std::move(onError));
}

void MarrowGenerator::InitializeCommon(int charaId, int textureId, Callback callback, Failure onError) {
    Initialize(charaId, textureId, std::move(callback), std::move(onError));
}

void MarrowGenerator::InitializeRehearsal(int charaId, int eventId, int stageId, int textureId,
                                          QuestType questType, Callback callback, Failure onError) {
    (void)questType;
    Load({{AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, charaId, textureId, QuestType::NONE),
           TextureType::CHARA},
          {RehearsalTexturePath(eventId, stageId), TextureType::QUEST}},
         std::move(callback), std::move(onError));
}

// Refreshes the skeleton reference, checks every name before anything is requested, then asks for
// all bundles in one go. The roles travel with the names in wanted, since the bundle map that
// returns is keyed by name alone.
void MarrowGenerator::Load(std::vector<Wanted> wanted, Callback callback, Failure onError) {
    TakeSkeleton();
    std::vector<std::string> names;
    for (const auto& w : wanted) {
        // A quest type without stage textures gives no name: the load fails, as a missing bundle would.
        if (w.name.empty()) return Report(onError, "no texture bundle for this quest type");
        names.push_back(w.name);
    }
    // Loading may outlast this component, so the callbacks hold a reference they can test rather
    // than a bare pointer.
    const Engine::ObjectRef<MarrowGenerator> self(this);
    LoadBundles(
        names,
        [self, wanted, callback = std::move(callback), onError](const Bundles& bundles) {
            auto* generator = self.Get();
            if (!generator) return;
            for (const auto& w : wanted) {
                auto it = bundles.find(w.name);
                auto texture = it == bundles.end() ? nullptr : FirstOfKind<Engine::Texture2D>(it->second);
                // Textures are set in the order of wanted, so a failure here leaves the earlier
                // roles dressed and skips both the later ones and callback.
                if (!texture) return Report(onError, w.name + " holds no texture");
                texture->SetName(RoleName(w.type));
                generator->SetTexture(w.type, texture);
            }
            if (callback) callback();
        },
        [self, onError](const std::string& text) {
            if (self) Report(onError, text);
        });
}

void MarrowGenerator::SetSkeletonDataAsset(QuestType questType, int chapterId, int eventId, Callback callback,
                                           Failure onError) {
    TakeSkeleton();
    const std::string name = AC::GetSkeletonDataAssetPath(questType, chapterId, eventId);
    const Engine::ObjectRef<MarrowGenerator> self(this);
    LoadBundles(
        {name},
        [self, name, callback = std::move(callback), onError](const Bundles& bundles) {
            auto* generator = self.Get();
            if (!generator) return;
            auto it = bundles.find(name);
            const auto bundle = it == bundles.end() ? nullptr : it->second;
            auto data = FirstOfKind<Engine::SkeletonData>(bundle);
            if (!data) return Report(onError, name + " holds no skeleton data");
            // The asset asks for its textures by name and the resolver looks them up in the same
            // bundle; bundle is not null here because data came out of it.
            auto asset = Platform::Skeleton::SkeletonDataAsset::FromAsset(
                data,
                [bundle](std::string_view texture) { return bundle->LoadAsset<Engine::Texture2D>(texture); });
            if (!asset) return Report(onError, asset.GetError().message);
            auto* figure = generator->skeletonAnimation.Get();
            if (!figure) return Report(onError, "no skeleton on " + generator->GetGameObject()->Name());
            figure->skeletonDataAsset = std::move(asset).Value();
            // The overrides are keyed by the old asset's materials, so they go before the figure
            // is rebuilt from the new one. The callback runs after the mesh is refreshed and may
            // load textures.
            figure->CustomMaterialOverride().Clear();
            figure->Initialize(true);
            figure->RefreshMesh();
            if (callback) callback();
        },
        [self, onError](const std::string& text) {
            if (self) Report(onError, text);
        });
}

void MarrowGenerator::SetOrderInLayer(int order) {
    // May be called before any load, so the skeleton is looked up on demand; without a skeleton or
    // renderer the call does nothing.
    if (!skeletonAnimation) TakeSkeleton();
    if (auto* figure = skeletonAnimation.Get())
        if (auto* renderer = figure->meshRenderer()) renderer->sortingOrder = order;
}

void MarrowGenerator::SetOrderInLayer(const std::string& sortingLayerName) {
    if (!skeletonAnimation) TakeSkeleton();
    if (auto* figure = skeletonAnimation.Get())
        if (auto* renderer = figure->meshRenderer()) renderer->sortingLayerName = sortingLayerName;
}

// The name argument is not used; SetTexture and SetShader name the result themselves.
std::shared_ptr<Engine::Material> MarrowGenerator::CreateMaterial(
    const std::shared_ptr<Engine::Texture2D>& texture, const std::string& name) const {
    (void)name;
    auto shader = Engine::Shader::Find(_shader);
    // A shader name nobody registered draws as the plain blended one.
    if (!shader) shader = Engine::Shader::Find(DEFAULT_SHADER);
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetMainTexture(texture);
    return material;
}

void MarrowGenerator::SetTexture(TextureType type, const std::shared_ptr<Engine::Texture2D>& texture) {
    auto* figure = skeletonAnimation.Get();
    // Does nothing until the figure has skeleton data, because the materials to match come from
    // its atlases.
    if (!figure || !figure->skeletonDataAsset) return;
    const char* wanted = MaterialOf(type);
    for (const auto& atlas : figure->skeletonDataAsset->atlasAssets) {
        for (const auto& material : atlas->materials) {
            if (!material || material->Name() != wanted) continue;
            auto dressed = CreateMaterial(texture, material->Name());
            dressed->SetName(material->Name());
            // The atlas material serves as the key and is not modified; the change lives in this
            // figure's override table.
            figure->CustomMaterialOverride().Set(material, std::move(dressed));
        }
    }
    figure->RefreshMesh();
}

void MarrowGenerator::SetShader(const std::string& shaderName) {
    // Kept even when there is no figure yet, so textures set later are drawn with it.
    _shader = shaderName;
    auto* figure = skeletonAnimation.Get();
    if (!figure || !figure->skeletonDataAsset) return;
    for (const auto& atlas : figure->skeletonDataAsset->atlasAssets) {
        for (const auto& material : atlas->materials) {
            if (!material) continue;
            auto dressed = CreateMaterial(material->MainTexture(), material->Name());
            dressed->SetName(material->Name());
            figure->CustomMaterialOverride().Set(material, std::move(dressed));
        }
    }
    figure->RefreshMesh();
}
