/*
 * Builds the list of tickets the player holds and shows a character beside it. Create takes a
 * snapshot through HeldTickets, switches the empty message by it, places the character, and then
 * lets the scroller ask back for the rows. The snapshot changes only when Create runs again, so
 * the row count and the row contents stay in step between reloads.
 */
#include "pages/shop/ShopTicketExchangeListScene.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "masterdata/accessors/ExchangeTicketMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/Shop.h"
#include "model/User.h"
#include "pages/shop/ShopTicketExchange.h"
#include "pages/shop/ShopTicketExchangeItem.h"
#include "pages/shop/ShopTopScene.h"
#include "ui/BarsWhenReady.h"
#include "ui/FacadeBundles.h"
#include "ui/header/Header.h"

namespace Page::Shop {

namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr const char* TITLE = "メダル交換所";

}  // namespace

std::vector<DTO::DTOExchangeTicket> ShopTicketExchangeListScene::HeldTickets() {
    std::vector<DTO::DTOExchangeTicket> held;
    for (const auto& ticket : MasterDataAccessor::exchangeTicket->All())
        if (ShopTicketExchange::HeldCount(ticket.id) > 0) held.push_back(ticket);
    // The sort is stable, so tickets with the same ascOrder keep the order in which the master
    // data lists them.
    std::stable_sort(held.begin(), held.end(),
                     [](const auto& a, const auto& b) { return a.ascOrder < b.ascOrder; });
    return held;
}

void ShopTicketExchangeListScene::Create(std::shared_ptr<SceneChangeParam::ShopParam> param) {
    setIsLoadingFinish(false);
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    // The title is set again once the header is ready, because this call also passes the tips page
    // type, which ShowTitled is not given.
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetTitle(TITLE, static_cast<int>(Zelvin::Game::EnumList::TipsPageType::MedalShop));
    });
    dtoExchangeTicketList = HeldTickets();
    if (auto* message = _noTicketMessage.Get()) message->SetActive(dtoExchangeTicketList.empty());
    // A missing parameter counts as id 0, and 0 means that a random row is picked for the player's
    // nominated character; without user data that character id is 0 as well.
    const int conciergeId = param ? param->conciergeId : 0;
    const int charaId = LocalData::User ? LocalData::User->nominateCharaId : 0;
    SetConcierge(conciergeId != 0 ? Logic::Shop::GetConciergeById(conciergeId)
                                  : Logic::Shop::GetConciergeRandom(charaId, CONCIERGE_KIND));
    Engine::ObjectRef<ShopTicketExchangeListScene> self(this);
    // Runs after a load error too. The tips popup comes after the page is marked finished, and
    // neither step happens if the page is gone by then.
    auto ready = [self] {
        auto* page = self.Get();
        if (!page) return;
        page->setIsLoadingFinish(true);
        AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::MedalShop, true, {});
    };
    FacadeBundles::Load(
        AC::GetPageAssetPath("ticket_exchange"), [ready](const FacadeBundles::Data&) { ready(); },
        [ready](const std::string&) { ready(); });
    if (auto* list = _exchangeListScroller.Get()) {
        if (list->DataSource() != this) list->SetDataSource(this);
        list->ReloadData();
    }
}

void ShopTicketExchangeListScene::SetConcierge(const DTO::DTOCharaConciergeShop& row) {
    ShowConcierge(_characterConciergeTemplate, _characterConciergeArea.Get(), row);
}

int ShopTicketExchangeListScene::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(dtoExchangeTicketList.size());
}

float ShopTicketExchangeListScene::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_HEIGHT;
}

Platform::Scroller::CellView* ShopTicketExchangeListScene::GetCellView(Platform::Scroller::Scroller& scroller,
                                                                       int dataIndex, int) {
    // An index outside the snapshot yields no cell, which keeps the vector access below within its
    // bounds.
    if (!_itemTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(dtoExchangeTicketList.size()))
        return nullptr;
    auto* row = dynamic_cast<ShopTicketExchangeItem*>(scroller.GetCellView(_itemTemplate.Get()));
    if (row) row->Create(dtoExchangeTicketList[static_cast<std::size_t>(dataIndex)]);
    return row;
}

}  // namespace Page::Shop
