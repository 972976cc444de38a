#pragma once

#include "Json/Json.h"

// One team of five user card ids (slot 1 leads). `masterId` is the team kind, an
// EnumList::DeckType. A team read from JSON starts from the slots 1 to 5.
class Deck {
public:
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
};
ENGINE_JSON_RECORD(Deck, name, deckNo, id, userCardId1, userCardId2, userCardId3, userCardId4, userCardId5,
                   masterId, attribute)
