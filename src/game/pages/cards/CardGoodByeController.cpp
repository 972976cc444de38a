/*
 * Works out what farewell cards yield and shows it, either as one item or as a scrolling list, and
 * also fills the list of the second confirmation. CardGoodByeController::Create looks up an item
 * and an amount for each card, merges cards that give the same item into one view, then picks the
 * single or the list layout. In the list layout the scroller calls back for count, size and rows,
 * and each row is drawn by ByeItem::Create from viewList. CardByeRarityConfirmPopup follows the
 * same pattern with plain strings, built from a RarityInfoList filled beforehand through Add.
 */
#include "pages/cards/CardGoodByeController.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/CardSellMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/icon/Icon.h"

namespace Page::CardTop {
namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr int ITEM_ASSET = 4;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void Show(const Engine::ObjectRef<Engine::GameObject>& go, bool shown) {
    if (auto* live = go.Get()) live->SetActive(shown);
}

// Finds the item by a linear search on type, attribute and rarity; the first match wins. Without a
// match the result is a default-built item, so callers get no error signal.
DTO::DTOItem RoseOf(int attribute, int rarity) {
    for (const auto& row : MasterDataAccessor::item->All())
        if (row.type == "Rose" && row.attribute == attribute && row.rarity == rarity) return row;
    return {};
}

// A pair of rarity and talent that has no row yields 0, so such a card adds nothing to its item's
// total.
int YieldOf(int rarity, int talent) {
    for (const auto& row : MasterDataAccessor::cardSell->All())
        if (row.rarity == rarity && row.talent == talent) return row.number;
    return 0;
}

// Counts only the stack whose eventId is 0; stacks of the same item tied to an event are passed
// over. Returns 0 while no user is loaded or when the item isn't held.
int Held(int itemId) {
    if (!LocalData::User) return 0;
    for (const auto& item : LocalData::User->Item)
        if (item && item->masterId == itemId && item->eventId == 0) return item->number;
    return 0;
}

// The icon arrives through a callback, so id and count are captured by value and stay valid even
// if it runs after this function has returned.
void ItemIcon(Engine::Transform* parent, int id, int count) {
    if (!parent) return;
    AC::GetIconPrefab(parent, [id, count](Icon* icon) {
        if (icon) icon->Create(ITEM_ASSET, id, count, 0, 0);
    });
}

}  // namespace

// The yield is printed in full even when the limit cuts the after value: with 98 held, a limit of
// 99 and a yield of 5, the caller passes 98, 99 and 5, and the text reads 98 → 99 (＋5).
std::string ByeArrowText(int before, int after, int gained) {
    return std::to_string(before) + "\t→\t" + std::to_string(after) + " <color=#7dc7cb>(＋" +
           std::to_string(gained) + ")</color>";
}

void ByeItem::Create(const ByeItemView& view, bool isCompleted) {
    GetGameObject()->SetActive(true);
    SetText(itemName, view.name);
    // The result shows the change in the held amount, cut at the limit; the confirmation shows
    // only the yield, such as "× 3".
    SetText(itemCount, isCompleted ? ByeArrowText(view.userCount,
                                                  std::min(view.limitCount, view.sellValue + view.userCount),
                                                  view.sellValue)
                                   : "× " + std::to_string(view.sellValue));
    // A row can be filled more than once, so icons from an earlier fill are removed first or they
    // would pile up. Counting down keeps the remaining indices valid even if a child leaves the
    // parent at once.
    if (auto* parent = iconParent.Get()) {
        for (int i = parent->ChildCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
        ItemIcon(parent, view.id, view.sellValue);
    }
}

// Null cards are skipped. Views keep the order in which their items were first met, and the flags
// isRarity and isOver are raised by any single card or item that meets their condition.
void CardGoodByeController::Create(const std::vector<std::shared_ptr<Card>>& cards, bool completed) {
    isCompleted = completed;
    // Before completion the title is left as the layout has it.
    if (isCompleted) SetText(TitleText, "お別れしました");
    for (const auto& card : cards) {
        if (!card) continue;
        const auto& master = card->Master();
        const DTO::DTOItem rose = RoseOf(master.attribute, master.rarity);
        const int gain = YieldOf(master.rarity, card->talent);
        const int held = Held(rose.id);
        if (master.rarity >= 2) isRarity = true;
        // Cards that give the same item share one view. With 10 held and a limit of 15, yields of
        // 3 and 5 end as one view with sellValue 8; 3 + 10 is within the limit, but 8 + 10 = 18 is
        // not, so isOver is set by the second card.
        auto done = std::find(doneList.begin(), doneList.end(), rose.id);
        if (done != doneList.end()) {
            auto view = std::find_if(viewList.begin(), viewList.end(),
                                     [&](const ByeItemView& v) { return v.id == rose.id; });
            if (view != viewList.end()) {
                view->sellValue += gain;
                if (view->sellValue + view->userCount > view->limitCount) isOver = true;
            }
            continue;
        }
        // The values are positional and must follow the field order of ByeItemView: id, yield,
        // held, limit, name, content.
        viewList.push_back({rose.id, gain, held, rose.upperLimit, "・" + rose.name, {}});
        doneList.push_back(rose.id);
        if (gain + held > rose.upperLimit) isOver = true;
    }
    if (auto* area = TextArea.Get()) {
        if (isRarity)
            if (auto* text = area->GetComponentInChildren<Engine::Text>(true))
                text->SetText("★2以上のカードが選択されています");
        // The rarity warning belongs to the confirmation only; once the farewell is done it stays
        // hidden whatever the cards were.
        area->SetActive(isRarity && !isCompleted);
    }
    // The number of cards decides, not the number of items: two cards giving the same item still
    // use the list, with one row. A lone null card leaves viewList empty and also goes to the
    // list, which keeps front() below from reading an empty vector.
    const bool once = cards.size() == 1 && !viewList.empty();
    Show(AllParts, !once);
    Show(OnceParts, once);
    if (!once) {
        if (auto* list = scroller.Get()) {
            // The data source is set before the reload, because the scroller gets its rows from
            // it.
            list->SetDataSource(this);
            list->ReloadData();
        }
        return;
    }
    const ByeItemView& view = viewList.front();
    ItemIcon(IconFrame.Get(), view.id, view.sellValue);
    SetText(ItemNameText, view.name);
    // With a single card there is one view, so isOver tells exactly whether this item passes its
    // limit, and the after value equals the min used in ByeItem::Create.
    SetText(ItemCountText,
            ByeArrowText(view.userCount, isOver ? view.limitCount : view.userCount + view.sellValue,
                         view.sellValue));
}

int CardGoodByeController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(viewList.size());
}

float CardGoodByeController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* CardGoodByeController::GetCellView(Platform::Scroller::Scroller& list,
                                                                 int dataIndex, int) {
    if (!cellViewPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(viewList.size())) return nullptr;
    auto* row = dynamic_cast<ByeItem*>(list.GetCellView(cellViewPrefab.Get()));
    if (row) row->Create(viewList[dataIndex], isCompleted);
    return row;
}

// An id enters order only while its text list is still empty, so it appears there once however
// many cards share it. Adding masters 7, 3, 7 gives order 7, 3 with two texts under 7.
void RarityInfoList::Add(int masterId, std::string text) {
    auto& list = texts[masterId];
    if (list.empty()) order.push_back(masterId);
    list.push_back(std::move(text));
}

// Each master becomes one line, made of its first text and the number of texts: three entries
// starting with "A" read "A  ×3". Later texts of the same master only count.
void CardByeRarityConfirmPopup::Create(const RarityInfoList& map) {
    viewList.clear();
    for (int masterId : map.order) {
        const auto found = map.texts.find(masterId);
        if (found == map.texts.end() || found->second.empty()) continue;
        viewList.push_back(found->second.front() + "  ×" + std::to_string(found->second.size()));
    }
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

int CardByeRarityConfirmPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(viewList.size());
}

float CardByeRarityConfirmPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* CardByeRarityConfirmPopup::GetCellView(Platform::Scroller::Scroller& list,
                                                                     int dataIndex, int) {
    // Without a prefab or with an index outside viewList no row is made, which also guards the
    // indexing below.
    if (!cellViewPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(viewList.size())) return nullptr;
    auto* row = dynamic_cast<CardByeRarityConfirmItem*>(list.GetCellView(cellViewPrefab.Get()));
    if (!row) return nullptr;
    row->GetGameObject()->SetActive(true);
    if (auto* text = row->itemName.Get()) text->SetText(viewList[dataIndex]);
    return row;
}

}  // namespace Page::CardTop
