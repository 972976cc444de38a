/*
 * Dresses a skeleton figure in textures loaded from asset bundles. The registered template builds
 * the graphic without skeleton data, TakeSkeletonData fills that in, and SetSkinByCardId swaps the
 * texture when its load finishes.
 */
#include "ui/UIBaseCharacter.h"

#include <string>

#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Skeleton/SkeletonGraphic.h"
#include "app/AC.h"
#include "ui/FacadeBundles.h"

namespace {

constexpr float FIGURE_SIDE = 256.0f;

}  // namespace

void UIBaseCharacter::SetSkinByCardId(int charaId, int chapterId, int textureId,
                                      std::function<void()> callback) {
    (void)chapterId;
    const auto bundle = AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, charaId, textureId,
                                             Zelvin::Game::EnumList::QuestType::MAIN);
    // The load may end after the figure is destroyed, so the handler holds a reference it can test
    // instead of `this`.
    Engine::ObjectRef<UIBaseCharacter> self(this);
    FacadeBundles::Load(
        bundle,
        [self, callback](const FacadeBundles::Data& data) {
            auto* figure = self.Get();
            auto loader = data.assetBundleLoader();
            // A dead figure or a missing loader ends here without running the callback.
            if (!figure || !loader) return;
            auto texture = loader->LoadAsset<Engine::Texture2D>();
            // A missing graphic or texture only skips the swap; the callback below still runs.
            if (auto* graphic = figure->_skeletonGraphic.Get(); graphic && texture)
                graphic->overrideTexture = std::move(texture);
            if (callback) callback();
        },
        [bundle](const std::string& error) {
            Engine::Debug::LogWarning("UI figure: " + bundle + ": " + error);
        });
}

void UIBaseCharacter::TakeSkeletonData(const std::shared_ptr<Engine::SkeletonData>& data) {
    auto* graphic = _skeletonGraphic.Get();
    // A graphic that is already valid keeps its skeleton, so calling again after a success changes
    // nothing.
    if (!graphic || graphic->IsValid() || !data) return;
    auto asset = Platform::Skeleton::SkeletonDataAsset::FromAsset(data);
    if (!asset) {
        Engine::Debug::LogWarning("UI figure: " + asset.GetError().message);
        return;
    }
    graphic->skeletonDataAsset = std::move(asset).Value();
    // The asset has to be in place first, as the graphic is set up from it.
    graphic->Initialize(true);
}

void UIBaseCharacter::RegisterTemplate() {
    Engine::Templates::Register(std::string(TEMPLATE), [](Engine::GameObject& root) {
        auto* rt = root.GetTransform()->AsRect();
        if (!rt) rt = root.AddComponent<Engine::RectTransform>();
        rt->SetSizeDelta({FIGURE_SIDE, FIGURE_SIDE});
        auto* graphic = root.AddComponent<Platform::Skeleton::SkeletonGraphic>();
        // Taps pass through to whatever lies behind the figure.
        graphic->raycastTarget = false;
        root.AddComponent<UIBaseCharacter>()->_skeletonGraphic = graphic;
    });
}
