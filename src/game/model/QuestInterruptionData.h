#pragma once

#include "app/EnumList.h"

// The one practice game the player left unfinished on the server.
struct QuestInterruptionData {
    int masterId = 0;
    int deckNo = 0;
    int eventId = 0;
    Zelvin::Game::EnumList::QuestType questType = Zelvin::Game::EnumList::QuestType::NONE;
};
