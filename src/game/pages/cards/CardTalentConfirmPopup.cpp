/*
 * Fills the confirmation shown before a talent raise, from the chosen ReturnAction and the
 * player's holdings in LocalData::User. The action's type picks one of two layouts: an icon for
 * each selected card, or one item icon with its name and count. Nothing is spent here; the code
 * only displays the choice.
 */
#include "pages/cards/CardTalentConfirmPopup.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Text.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/icon/Icon.h"

namespace Page::CardTop {
namespace {

constexpr int ITEM_ASSET = 4;

::Icon* NewIcon(const Engine::ObjectRef<::Icon>& prefab,
                const Engine::ObjectRef<Engine::GameObject>& parent) {
    // Yields null when the prefab or parent is not set, and the callers then skip that icon.
    if (!prefab || !parent) return nullptr;
    auto* made = Engine::Instantiate(prefab->GetGameObject(), parent->GetTransform());
    if (!made) return nullptr;
    // Activated explicitly, so a prefab kept inactive still gives a visible icon.
    made->SetActive(true);
    return made->GetComponent<::Icon>();
}

}  // namespace

void CardTalentConfirmPopup::Create(Card& card, const ReturnAction& returnAction) {
    const bool byItem = returnAction.type == TalentType::ITEM;
    if (auto* title = TitleText.Get())
        title->SetText(byItem ? "本当に下記アイテムを使用しますか？"
                              : "本当に下記カードを素材にしますか？\n(素材にしたカードは失くなります)");
    if (auto* parts = CardParts.Get()) parts->SetActive(!byItem);
    if (auto* parts = ItemParts.Get()) parts->SetActive(byItem);
    // Title and layout are already set by now; without user data the popup just gets no icons or
    // count.
    if (!LocalData::User) return;
    if (!byItem) {
        const auto& ids = returnAction.selectIds;
        // Walks the held cards, so icons follow the player's card order, not the selection's:
        // selectIds 7, 3 with cards 3, 5, 7 held shows 3, then 7. An id no longer held shows
        // nothing.
        for (const auto& held : LocalData::User->Card)
            if (held && std::find(ids.begin(), ids.end(), held->id) != ids.end())
                if (auto* icon = NewIcon(IconPref, CardParts)) icon->Create(*held, false, false, true);
        return;
    }
    const auto& master = card.Master();
    for (const auto& stock : LocalData::User->Item) {
        if (!stock) continue;
        const auto& row = Zelvin::Game::MasterDataAccessor::item->Find(stock->masterId);
        // The item must share both attribute and rarity with the card being raised; the first
        // match in the stock wins.
        if (row.type == "Rose" && row.attribute == master.attribute && row.rarity == master.rarity) {
            item = row;
            break;
        }
    }
    if (auto* icon = NewIcon(IconPref, ItemParts)) icon->Create(ITEM_ASSET, item.id, 0, 0, 0);
    if (auto* count = ItemCount.Get()) {
        count->GetGameObject()->SetActive(true);
        // This is the number the action asks for, not the amount in stock.
        count->SetText(item.name + "    " + std::to_string(returnAction.itemCount));
    }
}

}  // namespace Page::CardTop
