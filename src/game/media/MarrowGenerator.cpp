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
#include "net/assets/DownloadAssetManager.h"

using QuestType = Zelvin::Game::EnumList::QuestType;

namespace {

constexpr const char* SD_CHARA = "partial/textures/sd/character/";
constexpr const char* SD_SKILL = "partial/textures/sd/skill/";
constexpr const char* SD_QUEST = "partial/textures/sd/quest/";
constexpr const char* SD_REHEARSAL = "partial/textures/sd/rehearsal/";
constexpr const char* REHEARSAL_TEXTURES = "partial/textures/page/rehearsal";
constexpr const char* SKELETON_DATA = "partial/marrow/skeleton_data_asset/";

MarrowGenerator::BundleLoader& Loader() {
    static MarrowGenerator::BundleLoader loader;
    return loader;
}

void LoadBundles(const std::vector<std::string>& names,
                 std::function<void(const MarrowGenerator::Bundles&)> onFinish,
                 MarrowGenerator::Failure onError) {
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

template <class T>
std::shared_ptr<T> FirstOfKind(const std::shared_ptr<Engine::AssetBundle>& bundle) {
    if (!bundle) return nullptr;
    for (const auto& name : bundle->GetAllAssetNames())
        if (auto asset = bundle->LoadAsset<T>(name)) return asset;
    return nullptr;
}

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

std::string MarrowGenerator::CharaTexturePath(int charaId, int textureId) {
    char name[48];
    std::snprintf(name, sizeof name, "100%d0%02d", textureId, charaId);
    return std::string(SD_CHARA) + name;
}

std::string MarrowGenerator::StageTexturePath(int stageId, QuestType questType) {
    const std::string id = std::to_string(stageId);
    switch (questType) {
        case QuestType::MAIN:
        case QuestType::TUTORIAL:
            return std::string(SD_QUEST) + "main/" + id;
        case QuestType::DAILY:
            return std::string(SD_QUEST) + "daily/" + id;
        case QuestType::EVENT:
            return std::string(SD_QUEST) + "event/" + id;
        case QuestType::REHEARSAL_MAIN:
            return std::string(SD_REHEARSAL) + "main/" + id;
        case QuestType::REHEARSAL_EVENT:
            return std::string(SD_REHEARSAL) + "event/" + id;
        default:
            return {};
    }
}

std::string MarrowGenerator::StageTexturePath(const std::string& actionName) {
    return std::string(SD_QUEST) + "main/" + actionName;
}

std::string MarrowGenerator::SkillTexturePath(int charaId) {
    return std::string(SD_SKILL) + std::to_string(charaId);
}

std::string MarrowGenerator::RehearsalTexturePath(int eventId, int stageId) {
    if (eventId == 0) return std::string(REHEARSAL_TEXTURES) + "/rehearsal_motion_" + std::to_string(stageId);
    // The event's rehearsal texture folder.
    return "partial/page/event/story" + std::to_string(eventId) + "/textures/rehearsal/rehearsal_motion_" +
           std::to_string(eventId) + "_" + std::to_string(stageId);
}

std::string MarrowGenerator::SkeletonDataPath(QuestType questType, int chapterId, int eventId) {
    switch (questType) {
        case QuestType::DAILY:
            return std::string(SKELETON_DATA) + "quest_sd_daily";
        case QuestType::EVENT:
            return std::string(SKELETON_DATA) + "quest_sda_event";
        case QuestType::BIRTHDAY_EVENT:
            return std::string(SKELETON_DATA) + "quest_sda_birthday_" + std::to_string(eventId);
        case QuestType::TUTORIAL:
            return std::string(SKELETON_DATA) + "quest_sda_2";
        default:
            return std::string(SKELETON_DATA) + "quest_sda_" + std::to_string(chapterId);
    }
}

void MarrowGenerator::TakeSkeleton() {
    skeletonAnimation = GetGameObject()->GetComponent<Platform::Skeleton::SkeletonAnimation>();
}

void MarrowGenerator::Initialize(int charaId, int stageId, int textureId, QuestType questType,
                                 Callback callback, Failure onError) {
    Load({{CharaTexturePath(charaId, textureId), TextureType::CHARA},
          {StageTexturePath(stageId, questType), TextureType::QUEST},
          {SkillTexturePath(charaId), TextureType::SKILL}},
         std::move(callback), std::move(onError));
}

void MarrowGenerator::Initialize(int charaId, int stageId, int textureId, QuestType questType,
                                 const std::string& shader, Callback callback, Failure onError) {
    if (!shader.empty()) _shader = shader;
    Initialize(charaId, stageId, textureId, questType, std::move(callback), std::move(onError));
}

void MarrowGenerator::Initialize(int charaId, const std::string& actionName, int textureId,
                                 QuestType questType, Callback callback, Failure onError) {
    (void)questType;
    Load({{CharaTexturePath(charaId, textureId), TextureType::CHARA},
          {StageTexturePath(actionName), TextureType::QUEST},
          {SkillTexturePath(charaId), TextureType::SKILL}},
         std::move(callback), std::move(onError));
}

void MarrowGenerator::Initialize(int charaId, int textureId, Callback callback, Failure onError) {
    Load({{CharaTexturePath(charaId, textureId), TextureType::CHARA}}, std::move(callback),
         std::move(onError));
}

void MarrowGenerator::InitializeCommon(int charaId, int textureId, Callback callback, Failure onError) {
    Initialize(charaId, textureId, std::move(callback), std::move(onError));
}

void MarrowGenerator::InitializeRehearsal(int charaId, int eventId, int stageId, int textureId,
                                          QuestType questType, Callback callback, Failure onError) {
    (void)questType;
    Load({{CharaTexturePath(charaId, textureId), TextureType::CHARA},
          {RehearsalTexturePath(eventId, stageId), TextureType::QUEST}},
         std::move(callback), std::move(onError));
}

void MarrowGenerator::Load(std::vector<Wanted> wanted, Callback callback, Failure onError) {
    TakeSkeleton();
    std::vector<std::string> names;
    for (const auto& w : wanted) {
        // A quest type without stage textures gives no name: the load fails, as a missing bundle would.
        if (w.name.empty()) return Report(onError, "no texture bundle for this quest type");
        names.push_back(w.name);
    }
    const Engine::ObjectRef<MarrowGenerator> self(this);
    LoadBundles(
        names,
        [self, wanted, callback = std::move(callback), onError](const Bundles& bundles) {
            auto* generator = self.Get();
            if (!generator) return;
            for (const auto& w : wanted) {
                auto it = bundles.find(w.name);
                auto texture = it == bundles.end() ? nullptr : FirstOfKind<Engine::Texture2D>(it->second);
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
    const std::string name = SkeletonDataPath(questType, chapterId, eventId);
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
            auto asset = Platform::Skeleton::SkeletonDataAsset::FromAsset(
                data,
                [bundle](std::string_view texture) { return bundle->LoadAsset<Engine::Texture2D>(texture); });
            if (!asset) return Report(onError, asset.GetError().message);
            auto* figure = generator->skeletonAnimation.Get();
            if (!figure) return Report(onError, "no skeleton on " + generator->GetGameObject()->Name());
            figure->skeletonDataAsset = std::move(asset).Value();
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
    if (!skeletonAnimation) TakeSkeleton();
    if (auto* figure = skeletonAnimation.Get())
        if (auto* renderer = figure->meshRenderer()) renderer->sortingOrder = order;
}

void MarrowGenerator::SetOrderInLayer(const std::string& sortingLayerName) {
    if (!skeletonAnimation) TakeSkeleton();
    if (auto* figure = skeletonAnimation.Get())
        if (auto* renderer = figure->meshRenderer()) renderer->sortingLayerName = sortingLayerName;
}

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
    if (!figure || !figure->skeletonDataAsset) return;
    const char* wanted = MaterialOf(type);
    for (const auto& atlas : figure->skeletonDataAsset->atlasAssets) {
        for (const auto& material : atlas->materials) {
            if (!material || material->Name() != wanted) continue;
            auto dressed = CreateMaterial(texture, material->Name());
            dressed->SetName(material->Name());
            figure->CustomMaterialOverride().Set(material, std::move(dressed));
        }
    }
    figure->RefreshMesh();
}

void MarrowGenerator::SetShader(const std::string& shaderName) {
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
