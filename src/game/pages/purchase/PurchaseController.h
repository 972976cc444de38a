#pragma once

#include <functional>
#include <string_view>

#include "Core/Object.h"
#include "scene/ChangeSceneBaseParam.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Page::Purchase {

// The "purchase" page bundle's asset names this template.
inline constexpr std::string_view PURCHASE_TEMPLATE = "page/purchase/MainContent";

// The page "purchase", added over the current page: the diamond balance inside a large popup;
// closing the popup leaves the page. The product rows belong under `_content`.
class PurchaseController
    : public Engine::WithRefs<PurchaseController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ChangeSceneBaseParam>> {
public:
    // The page's own content, shown as the body of the page popup.
    Engine::ObjectRef<Engine::GameObject> _rect;
    // Parent of the product rows.
    Engine::ObjectRef<Engine::GameObject> _content;
    Engine::ObjectRef<Engine::Text> _totalDia, _chargeDia, _freeDia;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::ChangeSceneBaseParam> param) override;
    // Refreshes the balance texts and the player's diamonds, then runs `callback`.
    void UpdateBalance(std::function<void()> callback);
    // Opens the page popup; `callback` runs when its opening animation ends.
    void Show(std::function<void()> callback);
    void OnClose();

    // The page template, laid out at 1136 x 640.

    static constexpr auto REFS = Engine::Refs(&PurchaseController::_rect, &PurchaseController::_content,
                                              &PurchaseController::_totalDia, &PurchaseController::_chargeDia,
                                              &PurchaseController::_freeDia);
};

}  // namespace Page::Purchase
