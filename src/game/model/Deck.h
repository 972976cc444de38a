#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Json/Json.h"
#include "app/EnumList.h"
#include "masterdata/records/DTOBattleSkillMain.h"

class Card;

// One team of five user card ids (slot 1 leads). `masterId` is the team kind, an
// EnumList::DeckType. A team read from JSON starts from the slots 1 to 5. Cards are resolved
// against the held player's cards.
class Deck {
public:
    static constexpr int MAX_SUB_CHARA = 4;

    // The members a fired team skill involves, and its strength.
    struct RehearsalSkillInfo {
        std::vector<std::shared_ptr<Card>> skillMemberList;
        int skillValue = 0;
    };

    Engine::OptionalText name;
    int deckNo = 0;
    int id = 0;
    int userCardId1 = 1;
    int userCardId2 = 2;
    int userCardId3 = 3;
    int userCardId4 = 4;
    int userCardId5 = 5;
    int masterId = 0;
    int attribute = 0;

    // A team with empty slots.
    static Deck Empty();

    // The held card of each slot, none for an empty slot or an id without a card.
    std::vector<std::shared_ptr<Card>> CardList() const;
    std::array<int, 5> CardIdList() const;
    bool IsFullMember() const;
    float GetTotalPower(Zelvin::Game::EnumList::AttributeType attributeType) const;
    int GetEventSpecialBonus(int eventId) const;
    std::vector<DTO::DTOBattleSkillMain> getSkillList() const;
    static std::vector<std::array<int, MAX_SUB_CHARA>> getSubCharaIdComboList(
        std::vector<int>& subCharaIdList);
    // Zero strength and no members when the leader's slot is empty.
    RehearsalSkillInfo GetRehearsalSkillInfo(int rehearsalSkillId) const;
};
ENGINE_JSON_RECORD(Deck, name, deckNo, id, userCardId1, userCardId2, userCardId3, userCardId4, userCardId5,
                   masterId, attribute)
