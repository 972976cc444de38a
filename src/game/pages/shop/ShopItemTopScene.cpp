/*
 * Shows the items on sale as a scrolling list of rows and keeps it current while the page is open.
 * Create fetches the items, starts the bundle load that ends the loading state, and makes itself
 * the scroller's data source. The scroller then asks for row count, height and cells, all answered
 * from dtoShopItem. Update fetches the items anew once a term has ended.
 */
#include "pages/shop/ShopItemTopScene.h"

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "model/Shop.h"
#include "net/api/GameDateTime.h"
#include "pages/shop/ShopItemListIcon.h"
#include "pages/shop/ShopView.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Shop {

namespace {

constexpr const char* TITLE = "ショップ";

}  // namespace

void ShopItemTopScene::Create(std::shared_ptr<SceneChangeParam::ShopParam>) {
    setIsLoadingFinish(false);
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    PageKit::Bind(_rowAttentionButton.Get(), *this, &ShopItemTopScene::ShowRowAttention);
    PageKit::Bind(_shopHistoryButton.Get(), *this, &ShopItemTopScene::ShowShopHistory);
    Logic::Shop shop;
    dtoShopItem = shop.GetShopItem();
    // The detail bundle comes along for the popups; the page is ready either way.
    Engine::ObjectRef<ShopItemTopScene> self(this);
    auto ready = [self] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    };
    FacadeBundles::Load(
        AC::GetPageAssetPath("shop/detail"), [ready](const FacadeBundles::Data&) { ready(); },
        [ready](const std::string&) { ready(); });
    // Comes after dtoShopItem is filled, since the scroller's questions are answered from it.
    if (auto* list = shopListScroller.Get()) {
        if (list->DataSource() != this) list->SetDataSource(this);
        list->ReloadData();
    }
}

void ShopItemTopScene::ReloadList() {
    if (auto* list = shopListScroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::KeepPosition);
}

bool ShopItemTopScene::AnyTermEnded() const {
    const auto now = Zelvin::Game::GameDateTime::Now();
    for (const auto& item : dtoShopItem) {
        if (!ShopItemListIcon::HasTerm(item)) continue;
        const auto end = ShopItemListIcon::TermEnd(item);
        // Strictly earlier: an item whose end equals the current time does not count as ended.
        if (end && *end < now) return true;
    }
    return false;
}

void ShopItemTopScene::Update() {
    // Checked on each update, so the items are fetched again only when a term has ended.
    if (!AnyTermEnded()) return;
    Logic::Shop shop;
    dtoShopItem = shop.GetShopItem();
    ReloadList();
}

void ShopItemTopScene::ShowRowAttention() {
    AC::ShowRowAttentionPopup();
}

void ShopItemTopScene::ShowShopHistory() {
    AC::ShowShopHistoryPopup();
}

int ShopItemTopScene::GetNumberOfCells(Platform::Scroller::Scroller&) {
    const int count = static_cast<int>(dtoShopItem.size());
    // Rounds up so that a part-filled last row gets its cell: with three to a row, 7 items give (7
    // + 2) / 3 = 3 rows.
    return (count + ShopView::ITEMS_PER_ROW - 1) / ShopView::ITEMS_PER_ROW;
}

float ShopItemTopScene::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_HEIGHT;
}

Platform::Scroller::CellView* ShopItemTopScene::GetCellView(Platform::Scroller::Scroller& scroller,
                                                            int dataIndex, int) {
    if (!shopItemList) return nullptr;
    // The scroller hands back a general cell, so a cell of another type gives null here.
    auto* row = dynamic_cast<ShopView*>(scroller.GetCellView(shopItemList.Get()));
    if (!row) return nullptr;
    Engine::ObjectRef<ShopItemTopScene> self(this);
    // With three to a row, row 2 starts at item 6. The callback lets a row have the whole list
    // redrawn in place.
    row->Create(dtoShopItem, dataIndex * ShopView::ITEMS_PER_ROW, [self] {
        if (auto* page = self.Get()) page->ReloadList();
    });
    return row;
}

}  // namespace Page::Shop
