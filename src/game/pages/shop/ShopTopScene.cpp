/*
 * Runs the shop's top page and holds two helpers that the exchange pages share. Create binds the
 * buttons, places a character, shows or hides the exchange button with its badge, and marks the
 * page finished once a bundle load has ended. The buttons then lead to other pages through
 * GoToLoadedPage or open popups. ShowConcierge puts a filled copy of the character view on
 * whichever page calls it.
 */
#include "pages/shop/ShopTopScene.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/Shop.h"
#include "model/User.h"
#include "pages/shop/DiamondConfirm.h"
#include "scene/AppliSceneManager.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Shop {

namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr const char* TITLE = "ショップ";
constexpr const char* DIA_CONFIRM_TITLE = "所持ダイヤ確認";

}  // namespace

void GoToLoadedPage(const std::string& page, const std::string& pagePath,
                    Zelvin::Game::Scene::TransferParamPtr param) {
    // The callback may run after this function has returned, so path and parameter are captured by
    // value; a reference to the caller's temporary string would dangle.
    FacadeBundles::Load(
        AC::GetPageAssetPath(page),
        [pagePath, param](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data, "MainContent");
            auto* scenes = AppliSceneManager::Instance();
            // Without the template or the scene manager the current page simply stays.
            if (asset && scenes) scenes->ChangePrefabSceneHistory(asset, pagePath, param);
        },
        [](const std::string&) {});
}

void ShowConcierge(const Engine::ObjectRef<Components::CharacterConciergeView>& source,
                   Engine::Transform* area, const DTO::DTOCharaConciergeShop& row) {
    if (!source || !area) return;
    auto* made = Engine::Instantiate(source->GetGameObject(), area);
    if (!made) return;
    // The copy may come from an inactive template, so it is switched on explicitly.
    made->SetActive(true);
    auto* view = made->GetComponent<Components::CharacterConciergeView>();
    if (!view) return;
    // The row carries only the character's id; the name is looked up in the character master,
    // while the line and the picture's parts come from the row.
    const std::string name = MasterDataAccessor::chara->Find(row.charaId).name;
    view->SetData(name, row.serif, AC::GetMemberStoryImageName(row.charaId, row.imageId, row.expression), {});
}

void ShopTopScene::Create(std::shared_ptr<SceneChangeParam::ShopParam> param) {
    setIsLoadingFinish(false);
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    PageKit::Bind(_itemListButton.Get(), *this, &ShopTopScene::ShopItemList);
    PageKit::Bind(_selectTicketButton.Get(), *this, &ShopTopScene::ExchangeTicketList);
    PageKit::Bind(_purchaseButton.Get(), *this, &ShopTopScene::Purchase);
    PageKit::Bind(_diaConfirmButton.Get(), *this, &ShopTopScene::ShowDiiaConfirm);
    PageKit::Bind(_shopHistoryButton.Get(), *this, &ShopTopScene::ShowShopHistory);

    // A missing parameter counts as id 0, which leads to the random pick for the player's
    // nominated character.
    const int conciergeId = param ? param->conciergeId : 0;
    const int charaId = LocalData::User ? LocalData::User->nominateCharaId : 0;
    SetConcierge(conciergeId != 0 ? Logic::Shop::GetConciergeById(conciergeId)
                                  : Logic::Shop::GetConciergeRandom(charaId, CONCIERGE_KIND));

    // Without an open ticket shop the button is hidden, which closes this way to the exchange
    // list.
    if (auto* button = _selectTicketButton.Get())
        button->GetGameObject()->SetActive(Logic::Shop::ExistsOpenSelectTicketShop());
    // Asked separately from the button's visibility; the badge is made only when something can be
    // exchanged.
    if (Logic::Shop::ExistsCanExchangeSelectTicket())
        if (auto* badge = AC::CreateBadge(_selectTicketBadgeParent.Get())) badge->ShowExclamation();

    Engine::ObjectRef<ShopTopScene> self(this);
    auto ready = [self] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    };
    // Loads the bundle that ShopItemList opens later. An error finishes the page too, so the other
    // buttons do not depend on this load.
    FacadeBundles::Load(
        AC::GetPageAssetPath("shop/item"), [ready](const FacadeBundles::Data&) { ready(); },
        [ready](const std::string&) { ready(); });
}

void ShopTopScene::SetConcierge(const DTO::DTOCharaConciergeShop& row) {
    ShowConcierge(_characterConciergeTemplate, _characterConciergeArea.Get(), row);
}

void ShopTopScene::ShopItemList() {
    GoToLoadedPage("shop/item", "shop/item/MainContent");
}

void ShopTopScene::ExchangeTicketList() {
    GoToLoadedPage("ticket_exchange", "ticket_exchange/index/MainContent");
}

void ShopTopScene::Purchase() {
    AC::PurchasePopup();
}

void ShopTopScene::ShowDiiaConfirm() {
    if (!_diaConfirmPopup) return;
    // Each press makes a new copy, so the template stays unchanged for the next one.
    auto* made = Engine::Instantiate(_diaConfirmPopup->GetGameObject());
    if (!made) return;
    made->SetActive(true);
    auto* body = made->GetComponent<DiamondConfirm>();
    // The body is filled before OpenBody hands it to the popup.
    if (body) body->Create();
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::S;
    layout.ok = PageKit::Ok();
    // The layout is moved into the call and must not be read after it.
    PageKit::OpenBody(DIA_CONFIRM_TITLE, made, std::move(layout));
}

void ShopTopScene::ShowShopHistory() {
    // The history body belongs to the facade's own popup.
    AC::ShowShopHistoryPopup();
}

}  // namespace Page::Shop
