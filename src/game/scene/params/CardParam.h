/*
 * Carries the card and deck selection to a page, opening on TOP with no exchange mode unless the
 * caller sets otherwise.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/EnumList.h"
#include "scene/ChangeSceneBaseParam.h"

class Card;
class Deck;

namespace SceneChangeParam {

class CardParam : public ChangeSceneBaseParam {
public:
    enum class ViewType {
        NONE = 0,
        TOP = 1,
        LIST = 2,
        EDIT = 3,
        DETAIL = 4,
        DECK = 5,
        QUEST = 6,
        DECK_LIST = 7,
        BYE = 8
    };
    enum class ExchageType { NONE = 0, SELF = 1, EXC = 2 };
    struct DeckCard {
        int slot = 0;  // 1-based team slot
        std::shared_ptr<::Card> card;
    };

    ViewType PageType = ViewType::TOP;
    ExchageType ExchageMode = ExchageType::NONE;
    DeckCard TargetCard;
    DeckCard SelectCard;
    // Inside this class the member names Deck and Card hide the global classes, so the types need
    // the leading :: here and in the other fields.
    std::shared_ptr<::Deck> Deck;
    std::vector<std::shared_ptr<::Deck>> DeckList;
    bool IsDeckEdit = false;
    std::shared_ptr<::Card> Card;
    float ScrollPosition = 0.0f;
    std::map<int, std::vector<std::shared_ptr<::Deck>>> UserDeckList;
    Zelvin::Game::EnumList::DeckType DeckType{};
};

}  // namespace SceneChangeParam
