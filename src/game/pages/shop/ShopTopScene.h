#pragma once

#include <memory>
#include <string>

#include "Core/Object.h"
#include "masterdata/records/DTOCharaConciergeShop.h"
#include "scene/SceneRoot.h"
#include "scene/params/ShopParam.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Components {
class CharacterConciergeView;
}
class ButtonBase;

namespace Page::Shop {

class DiamondConfirm;

// The page "shop": a character welcomes the player; buttons lead to the item shop, the medal
// exchange, the diamond purchase, the balance and the history.
class ShopTopScene
    : public Engine::WithRefs<ShopTopScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ShopParam>> {
public:
    static constexpr int CONCIERGE_KIND = 1;

    Engine::ObjectRef<DiamondConfirm> _diaConfirmPopup;
    Engine::ObjectRef<Engine::GameObject> _diahistoryPopup;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergeTemplate;
    Engine::ObjectRef<Engine::Transform> _characterConciergeArea;
    Engine::ObjectRef<ButtonBase> _selectTicketButton;
    Engine::ObjectRef<Engine::Transform> _selectTicketBadgeParent;
    Engine::ObjectRef<ButtonBase> _itemListButton;
    Engine::ObjectRef<ButtonBase> _purchaseButton;
    Engine::ObjectRef<ButtonBase> _diaConfirmButton;
    Engine::ObjectRef<ButtonBase> _shopHistoryButton;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::ShopParam> param) override;
    void SetConcierge(const DTO::DTOCharaConciergeShop& row);
    void ShopItemList();
    void ExchangeTicketList();
    void Purchase();
    void ShowDiiaConfirm();
    void ShowShopHistory();

    static constexpr auto REFS =
        Engine::Refs(&ShopTopScene::_diaConfirmPopup, Engine::Optional(&ShopTopScene::_diahistoryPopup),
                     &ShopTopScene::_characterConciergeTemplate, &ShopTopScene::_characterConciergeArea,
                     &ShopTopScene::_selectTicketButton, &ShopTopScene::_selectTicketBadgeParent,
                     &ShopTopScene::_itemListButton, &ShopTopScene::_purchaseButton,
                     &ShopTopScene::_diaConfirmButton, &ShopTopScene::_shopHistoryButton);
};

// Opens the page bundle of `page` and goes to its main content with history, at `pagePath`; a
// load error does nothing (the button can be pressed again).
void GoToLoadedPage(const std::string& page, const std::string& pagePath,
                    Zelvin::Game::Scene::TransferParamPtr param = nullptr);

// The concierge view copied under `area` and filled with `row`: the character's name, the line
// and the member picture.
void ShowConcierge(const Engine::ObjectRef<Components::CharacterConciergeView>& source,
                   Engine::Transform* area, const DTO::DTOCharaConciergeShop& row);

}  // namespace Page::Shop
