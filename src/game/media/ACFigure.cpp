/*
 * Puts an animated character figure for a card under a given transform. The master data lookups
 * come first, then the base figure bundle is requested, and the rest happens in the load callback:
 * it instantiates the bundle's template, repairs a skeleton that isn't valid, starts the motion
 * and hands the character and texture ids to the generator. Everything the callback needs is
 * captured beforehand, since the load may answer after the caller has moved on.
 */
#include <memory>
#include <string>

#include "Assets/AssetBundle.h"
#include "Assets/SkeletonData.h"
#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/MeshRenderer.h"
#include "app/AC.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/SdMotionMasterAccessor.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "model/Card.h"
#include "net/assets/DownloadAssetManager.h"

namespace {

constexpr const char* FIGURE_TEMPLATE = "SdFigure";
constexpr int WAIT_MOTION = 5;
constexpr int FIGURE_SORTING_ORDER = 210;
constexpr float FIGURE_SCALE = 65.0f;

// One figure object: the skeleton, its dresser and its player. The skeleton data comes from the
// base figure bundle the template is instantiated from.
void BuildFigure(Engine::GameObject& root) {
    // The load callback of ShowSdCharaSprite looks these three components up by type and skips the
    // step of one it doesn't find, so removing one here drops its part of the figure without an
    // error.
    root.AddComponent<Platform::Skeleton::SkeletonAnimation>();
    root.AddComponent<MarrowGenerator>();
    root.AddComponent<SkeletonAnimationController>();
}

}  // namespace

// Safe to repeat: the name is checked first, so the builder is registered at most once under it.
void AC::EnsureSdFigureTemplate() {
    if (!Engine::Templates::Contains(FIGURE_TEMPLATE))
        Engine::Templates::Register(FIGURE_TEMPLATE, BuildFigure);
}

void AC::ShowSdCharaSprite(const Card& card, Engine::Transform* parent, const std::string& shaderName,
                           const std::string& animationName, FigureCallback callback) {
    using Zelvin::Game::MasterDataAccessor;
    EnsureSdFigureTemplate();
    // An empty name falls back to the alias of motion row 5; a name such as "run" is passed on
    // unchanged and the motion table isn't read.
    const std::string motion =
        animationName.empty() ? MasterDataAccessor::sdMotion->Find(WAIT_MOTION).alias : animationName;
    const auto& master = MasterDataAccessor::card->Find(card.masterId);
    // Copied out as plain values, so the callback depends neither on the caller's card nor on the
    // master row.
    const int charaId = master.charaId;
    const int textureId = master.sdTextureId;
    // The parent can be destroyed while the bundle loads; the reference is resolved again in the
    // callback instead of keeping a raw pointer.
    const Engine::ObjectRef<Engine::Transform> at(parent);
    Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        AC::GetBaseSDAssetPath(AC::SDType::PRACTICE),
        Zelvin::Game::DownloadAssetManager::LoadFinish(
            [at, motion, charaId, textureId, shaderName,
             callback](const Zelvin::Networking::DownloadAsset::LoadBundleData& data) {
                auto* under = at.Get();
                auto loader = data.assetBundleLoader();
                const auto bundle = loader ? loader->bundle() : nullptr;
                // The caller's callback runs only once a figure exists. A vanished parent, an
                // empty loader or a bundle without a template ends here or below with no answer.
                if (!under || !bundle) return;
                std::shared_ptr<Engine::TemplateAsset> figureTemplate;
                std::shared_ptr<Engine::SkeletonData> skeletonData;
                // Takes the first asset of each type in listing order. Once one is found, later
                // names are no longer tried for that type.
                for (const auto& name : bundle->GetAllAssetNames()) {
                    if (!figureTemplate) figureTemplate = bundle->LoadAsset<Engine::TemplateAsset>(name);
                    if (!skeletonData) skeletonData = bundle->LoadAsset<Engine::SkeletonData>(name);
                }
                if (!figureTemplate) return;
                auto* figure = Engine::Instantiate(*figureTemplate, under);
                if (!figure) return;
                figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
                figure->GetTransform()->SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE});
                if (auto* skeleton = figure->GetComponent<Platform::Skeleton::SkeletonAnimation>()) {
                    // The bundle's own skeleton data is only a fallback for an instance that came
                    // up invalid; the data must be set before Initialize builds from it.
                    if (!skeleton->IsValid() && skeletonData) {
                        if (auto asset = Platform::Skeleton::SkeletonDataAsset::FromAsset(skeletonData)) {
                            skeleton->skeletonDataAsset = std::move(asset).Value();
                            skeleton->Initialize(true);
                        }
                    }
                    if (auto* renderer = skeleton->meshRenderer())
                        renderer->sortingOrder = FIGURE_SORTING_ORDER;
                }
                if (auto* controller = figure->GetComponent<SkeletonAnimationController>())
                    controller->AnimationStart(1, motion, {}, false);
                if (auto* generator = figure->GetComponent<MarrowGenerator>())
                    generator->Initialize(charaId, 1, textureId, Zelvin::Game::EnumList::QuestType::MAIN,
                                          shaderName, {});
                // Comes last, so the caller receives the figure with scale, sorting order, motion
                // and generator already set up.
                if (callback) callback(figure);
            }),
        Zelvin::Game::DownloadAssetManager::TextError([](const std::string&) {}));
}
