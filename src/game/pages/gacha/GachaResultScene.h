#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "UI/Event.h"
#include "pages/gacha/GachaMasterManager.h"
#include "scene/SceneRoot.h"
#include "scene/params/GachaParam.h"

namespace API::Gacha {
class GachaDrawResponse;
}
namespace Engine {
class Image;
class Sprite;
}  // namespace Engine
class Popup;

namespace Page::Gacha {

class GachaResultPopup;

// The page "gacha_result": the drawn gacha's background and the popup of what was drawn; closing
// it commits the draw and returns to the top page on that gacha (the tutorial's home for the
// tutorial gacha).
class GachaResultScene
    : public Engine::WithRefs<GachaResultScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GachaParam>> {
public:
    using Param = SceneChangeParam::GachaParam;
    using Callback = std::function<void()>;
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;
    using DTOGachaDetail = GachaMasterManager::DTOGachaDetail;

    Engine::ObjectRef<Engine::Image> _backgroundImage;
    Engine::ObjectRef<GachaResultPopup> _gachaResultPopupTemplate;
    Engine::ObjectRef<Popup> gachaResultPopup;
    Engine::Event<> gachaPopupOpenEnd;
    Callback _callback;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void Initialize(std::shared_ptr<Param> param, Callback callback);
    void LoadBackgroundImage(int gachaId, Callback callback);
    void ShowPopup(std::shared_ptr<API::Gacha::GachaDrawResponse> response, const Sprites& sprites,
                   const DTOGachaDetail& option);
    // The picture bundle of each reward, in reward order.
    [[nodiscard]] static std::vector<std::string> RewardImagePaths(
        const API::Gacha::GachaDrawResponse& response);

private:
    void Close(std::shared_ptr<API::Gacha::GachaDrawResponse> response, const DTOGachaDetail& option);

public:
    static constexpr auto REFS =
        Engine::Refs(&GachaResultScene::_backgroundImage, &GachaResultScene::_gachaResultPopupTemplate,
                     Engine::RunTime(&GachaResultScene::gachaResultPopup));
};

}  // namespace Page::Gacha
