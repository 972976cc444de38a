#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "app/Slot.h"
#include "scene/SceneRoot.h"
#include "scene/params/GachaParam.h"

class Card;

namespace Page::Gacha {

class GachaAnimation;

// The page "gacha_animation": the draw direction the server chose, then the result page.
class GachaAnimationScene
    : public Engine::WithRefs<GachaAnimationScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GachaParam>> {
public:
    using Param = SceneChangeParam::GachaParam;
    using Callback = std::function<void()>;

    Engine::ObjectRef<GachaAnimation> _directionTemplate;
    Engine::ObjectRef<GachaAnimation> _gachaAnimation;
    std::shared_ptr<Param> _param;
    std::vector<std::shared_ptr<Card>> _cardList;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void Initialize(std::shared_ptr<Param> param, Callback callback);
    // The pictures the direction shows: for each card, its character's figure textures (the
    // common one and the card's own) and the card's small and large image.
    [[nodiscard]] std::vector<std::string> GetAllAssetPath() const;
    void Result();
    void OnNativeBackButton();

    // Downloads the direction's pictures, then calls back (tests put a stand-in here).
    using BundleDownload = ::Slot<void(const std::vector<std::string>& bundles, std::function<void()> done)>;
    static BundleDownload& bundleDownload();

private:
    bool _left = false;

public:
    static constexpr auto REFS = Engine::Refs(&GachaAnimationScene::_directionTemplate,
                                              Engine::RunTime(&GachaAnimationScene::_gachaAnimation));
};

}  // namespace Page::Gacha
