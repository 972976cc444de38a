#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "scene/params/CardParam.h"

namespace Engine {
class GameObject;
}
class ButtonBase;
class Deck;

namespace Page::CardTop {

class CardItem;

// One page of the team editor's list: a team's five slots, a card item on each filled one.
class DeckItem : public Engine::Copyable<DeckItem, Platform::Scroller::CellView> {
public:
    using CardParam = SceneChangeParam::CardParam;
    using SlotTap = std::function<void(std::shared_ptr<CardParam> param)>;

    // What a page shows besides the team: the cards' face and its masks.
    struct View {
        int cardViewType = 0;
        bool inUse = false;
        bool rehearsal = false;
    };

    // The slot holders, slot 1 (the leader) first; each is a button for an empty slot.
    std::vector<Engine::ObjectRef<ButtonBase>> holders;
    Engine::ObjectRef<Engine::GameObject> questDeckMask, mainCardMask, mainCardImage;
    Engine::ObjectRef<CardItem> cardObj;
    std::vector<Engine::ObjectRef<CardItem>> cards;
    int deckNo = 0;

    // Shows `deck`: the player's card of each slot's id, or the empty holder. The previous items
    // go after the new ones are made.
    void SetUI(const Deck& deck, const View& view, const SlotTap& tap);
    void ViewAction(int cardViewType);

    static constexpr auto REFS =
        Engine::Refs(&DeckItem::holders, &DeckItem::questDeckMask, &DeckItem::mainCardMask,
                     &DeckItem::mainCardImage, &DeckItem::cardObj, Engine::RunTime(&DeckItem::cards));
};

}  // namespace Page::CardTop
