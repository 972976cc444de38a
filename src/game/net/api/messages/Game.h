#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Json/Json.h"

namespace API::Game {

struct Jewel {
    int rarity = 0;
    int number = 0;
};
ENGINE_JSON_RECORD(Jewel, rarity, number)

struct JewelSet {
    std::vector<::API::Game::Jewel> normalList;
    std::vector<::API::Game::Jewel> synchronizeList;
    std::vector<::API::Game::Jewel> skillList;
};
ENGINE_JSON_RECORD(JewelSet, normalList, synchronizeList, skillList)

struct CardList {
    int masterId = 0;
    int userCardId = 0;
    int skillId = 0;
    std::optional<::API::Game::JewelSet> jewel;
};
ENGINE_JSON_RECORD(CardList, masterId, userCardId, skillId, jewel)

struct TurnList {
    int partnerIndex = 0;
    std::vector<::API::Game::CardList> cardList;
    int number = 0;
    int eventPoint = 0;
};
ENGINE_JSON_RECORD(TurnList, partnerIndex, cardList, number, eventPoint)

struct CharaList {
    int charaId = 0;
    int attributeId = 0;
    int textureId = 0;
    int synchronizePoint = 0;
    int synchronizeCount = 0;
};
ENGINE_JSON_RECORD(CharaList, charaId, attributeId, textureId, synchronizePoint, synchronizeCount)

struct Game {
    bool isResumed = false;
    bool isChanced = false;
    int synchronizePoint = 0;
    int synchronizeCount = 0;
    std::vector<int> selectedUserCardIdList;
    std::vector<::API::Game::CharaList> partnerList;
    std::vector<::API::Game::TurnList> turnList;
};
ENGINE_JSON_RECORD(Game, isResumed, isChanced, synchronizePoint, synchronizeCount, selectedUserCardIdList,
                   partnerList, turnList)

struct PlayResult {
    bool hitEventBattle = false;
    int eventPoint = 0;
};
ENGINE_JSON_RECORD(PlayResult, hitEventBattle, eventPoint)

struct PlayEvent {
    std::vector<::API::Game::PlayResult> Result;
};
ENGINE_JSON_RECORD(PlayEvent, Result)

struct PlayGame {
    std::optional<::API::Game::PlayEvent> Event;
};
ENGINE_JSON_RECORD(PlayGame, Event)

}  // namespace API::Game
