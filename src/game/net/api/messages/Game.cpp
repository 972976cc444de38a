/*
 * Defines the JSON records of the practice game. They run from the inside out: Jewel comes before
 * JewelSet, then CardList, TurnList and Game, and PlayResult comes before PlayEvent and PlayGame.
 */
#include "net/api/messages/Game.h"

namespace API::Game {

// The names in each list are those of the struct's members, so a member renamed in the header has
// to be renamed here too.
ENGINE_JSON_RECORD_DEFINE(Jewel, rarity, number)
ENGINE_JSON_RECORD_DEFINE(JewelSet, normalList, synchronizeList, skillList)
ENGINE_JSON_RECORD_DEFINE(CardList, masterId, userCardId, skillId, jewel)
ENGINE_JSON_RECORD_DEFINE(TurnList, partnerIndex, cardList, number, eventPoint)
ENGINE_JSON_RECORD_DEFINE(CharaList, charaId, attributeId, textureId, synchronizePoint, synchronizeCount)
ENGINE_JSON_RECORD_DEFINE(Game, isResumed, isChanced, synchronizePoint, synchronizeCount,
                          selectedUserCardIdList, partnerList, turnList)
ENGINE_JSON_RECORD_DEFINE(PlayResult, hitEventBattle, eventPoint)
ENGINE_JSON_RECORD_DEFINE(PlayEvent, Result)
ENGINE_JSON_RECORD_DEFINE(PlayGame, Event)

}  // namespace API::Game
