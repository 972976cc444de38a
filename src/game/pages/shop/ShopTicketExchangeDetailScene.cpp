/*
 * Fills the reward page of one ticket and answers its scroller's questions about rows. Create
 * takes the ticket id from the parameter, stores that ticket's reward records in id order and sets
 * the page as the list's data source before reloading it. Each row gets a callback that ends in
 * Refresh, which rereads the held count and redraws the rows from the stored records without
 * fetching them again.
 */
#include "pages/shop/ShopTicketExchangeDetailScene.h"

#include <algorithm>
#include <string>

#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/ExchangeDetailMasterAccessor.h"
#include "masterdata/accessors/ExchangeTicketMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "pages/shop/ShopTicketExchange.h"
#include "pages/shop/ShopTicketExchangeDetailItemView.h"
#include "ui/BarsWhenReady.h"
#include "ui/FacadeBundles.h"
#include "ui/header/Header.h"

namespace Page::Shop {

namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr const char* TITLE = "メダル交換所";

}  // namespace

void ShopTicketExchangeDetailScene::Create(std::shared_ptr<SceneChangeParam::TicketExchangeParam> param) {
    // The page stays unfinished until the bundle callback below runs; success and error both end
    // in ready, so a failed load does not leave it waiting.
    setIsLoadingFinish(false);
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    ticketId = param ? param->ticketId : 0;
    if (auto* text = _ticketNumber.Get())
        text->SetText(std::to_string(ShopTicketExchange::HeldCount(ticketId)));
    if (auto* text = _limitTo.Get())
        text->SetText(ShopTicketExchange::LimitToText(MasterDataAccessor::exchangeTicket->Find(ticketId)));
    dtoExchangeDetailList = MasterDataAccessor::exchangeDetail->All(ticketId);
    // Rows are cut from this list by position, so the order decides which rewards share a row.
    std::stable_sort(dtoExchangeDetailList.begin(), dtoExchangeDetailList.end(),
                     [](const auto& a, const auto& b) { return a.id < b.id; });
    Engine::ObjectRef<ShopTicketExchangeDetailScene> self(this);
    auto ready = [self] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    };
    FacadeBundles::Load(
        AC::GetPageAssetPath("ticket_exchange"), [ready](const FacadeBundles::Data&) { ready(); },
        [ready](const std::string&) { ready(); });
    if (auto* list = _exchangeListScroller.Get()) {
        if (list->DataSource() != this) list->SetDataSource(this);
        list->ReloadData();
    }
}

void ShopTicketExchangeDetailScene::Refresh() {
    if (auto* text = _ticketNumber.Get())
        text->SetText(std::to_string(ShopTicketExchange::HeldCount(ticketId)));
    // Keeps the scroll position, so a refresh does not throw the player back to the first row.
    if (auto* list = _exchangeListScroller.Get())
        list->ReloadData(Platform::Scroller::ReloadMode::KeepPosition);
}

int ShopTicketExchangeDetailScene::GetNumberOfCells(Platform::Scroller::Scroller&) {
    const int count = static_cast<int>(dtoExchangeDetailList.size());
    // Rounds up so that a partly filled last row still counts: with five to a row, 11 rewards give
    // (11 + 4) / 5 = 3 rows, and an empty list gives 4 / 5 = 0.
    return (count + ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM - 1) /
           ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM;
}

float ShopTicketExchangeDetailScene::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_HEIGHT;
}

Platform::Scroller::CellView* ShopTicketExchangeDetailScene::GetCellView(
    Platform::Scroller::Scroller& scroller, int dataIndex, int) {
    if (!_rowTemplate) return nullptr;
    auto* row = dynamic_cast<ShopTicketExchangeDetailItemView*>(scroller.GetCellView(_rowTemplate.Get()));
    if (!row) return nullptr;
    Engine::ObjectRef<ShopTicketExchangeDetailScene> self(this);
    // Passes the whole list and the index of the row's first reward: with five to a row, row 2
    // starts at reward 10.
    row->Create(ticketId, dtoExchangeDetailList, dataIndex * ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM,
                [self] {
                    if (auto* page = self.Get()) page->Refresh();
                });
    return row;
}

}  // namespace Page::Shop
