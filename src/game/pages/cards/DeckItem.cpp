/*
 * Fills one team page: a slot with a card gets an item instantiated from the card template, an
 * empty one a tap that asks for a card, and the masks follow the team and the view. SetUI rebuilds
 * the items and keeps them in `cards`; ViewAction then switches those same items without a
 * rebuild. The one callback serves empty slots and card items alike.
 */
#include "pages/cards/DeckItem.h"

#include <array>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/CardItem.h"
#include "ui/ButtonBase.h"

namespace Page::CardTop {
namespace {

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}

// Null for id 0 or while no user is loaded; SetUI then treats the slot as empty.
std::shared_ptr<Card> Held(int id) {
    if (id == 0 || !LocalData::User) return nullptr;
    return LocalData::User->FindCard(id);
}

}  // namespace

void DeckItem::SetUI(const Deck& deck, const View& view, const SlotTap& tap) {
    deckNo = deck.deckNo;
    // Leaves `cards` empty for this build's items; the old ones are destroyed after the loop.
    auto previous = std::exchange(cards, {});
    const auto ids = deck.CardIdList();
    for (std::size_t i = 0; i < holders.size() && i < ids.size(); ++i) {
        auto* holder = holders[i].Get();
        if (!holder) continue;
        // Slots count from 1: index 0 is slot 1, index 4 is slot 5.
        const int slot = static_cast<int>(i) + 1;
        auto card = Held(ids[i]);
        // Without this, filling the page again would stack taps, and a slot that now has a card
        // would keep its empty-slot tap.
        holder->onClick.RemoveAllListeners();
        if (!card) {
            // The empty slot's own tap: the card list for this slot.
            holder->onClick.AddListener([tap, slot] {
                auto param = std::make_shared<CardParam>();
                param->PageType = CardParam::ViewType::DECK_LIST;
                param->SelectCard = {slot, std::make_shared<Card>()};
                if (tap) tap(param);
            });
            continue;
        }
        auto* prefab = cardObj.Get();
        auto* made = prefab ? Engine::Instantiate(prefab->GetGameObject(), holder->GetTransform()) : nullptr;
        auto* item = made ? made->GetComponent<CardItem>() : nullptr;
        if (!item) continue;
        made->SetActive(true);
        made->SetName(std::to_string(card->masterId));
        CardItemData data;
        data.card = {slot, card};
        data.rootType = CardParam::ViewType::DECK;
        data.viewMode = view.cardViewType;
        data.isDeck = true;
        item->Create(data, tap);
        cards.emplace_back(item);
    }
    for (auto& old : previous)
        if (auto* item = old.Get()) Engine::Object::Destroy(item->GetGameObject());
    Show(questDeckMask, view.inUse);
    // Goes by the first slot's id alone, whether or not its card was found.
    const bool leader = ids[0] != 0;
    Show(mainCardMask, view.rehearsal && leader);
    Show(mainCardImage, view.rehearsal && leader);
}

// The view type is not stored here; the next SetUI takes it from its own `view`.
void DeckItem::ViewAction(int cardViewType) {
    for (auto& ref : cards)
        if (auto* item = ref.Get()) item->ViewSwitch(cardViewType);
}

}  // namespace Page::CardTop
