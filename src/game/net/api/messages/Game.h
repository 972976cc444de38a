/*
 * Holds the records of a practice game, in two separate trees. Game is the prepared game, with its
 * partners and its turns, each turn holding cards and each card its jewels. PlayGame is the result
 * of playing, reached through Event and then Result.
 */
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
ENGINE_JSON_RECORD_DECLARE(Jewel)

struct JewelSet {
    std::vector<::API::Game::Jewel> normalList;
    std::vector<::API::Game::Jewel> synchronizeList;
    std::vector<::API::Game::Jewel> skillList;
};
ENGINE_JSON_RECORD_DECLARE(JewelSet)

struct CardList {
    int masterId = 0;
    int userCardId = 0;
    int skillId = 0;
    // May be without a value, so a card can come without jewels; test it before reading the three
    // lists.
    std::optional<::API::Game::JewelSet> jewel;
};
ENGINE_JSON_RECORD_DECLARE(CardList)

struct TurnList {
    int partnerIndex = 0;
    // TurnList is one turn and CardList one card, despite their names; the actual lists are
    // Game::turnList and this vector.
    std::vector<::API::Game::CardList> cardList;
    int number = 0;
    int eventPoint = 0;
};
ENGINE_JSON_RECORD_DECLARE(TurnList)

struct CharaList {
    // One partner, not a list; the partners are the elements of Game::partnerList.
    int charaId = 0;
    int attributeId = 0;
    int textureId = 0;
    int synchronizePoint = 0;
    int synchronizeCount = 0;
};
ENGINE_JSON_RECORD_DECLARE(CharaList)

struct Game {
    bool isResumed = false;
    bool isChanced = false;
    // Counted for the whole game; each partner has its own pair of the same names in CharaList.
    int synchronizePoint = 0;
    int synchronizeCount = 0;
    std::vector<int> selectedUserCardIdList;
    std::vector<::API::Game::CharaList> partnerList;
    std::vector<::API::Game::TurnList> turnList;
};
ENGINE_JSON_RECORD_DECLARE(Game)

struct PlayResult {
    bool hitEventBattle = false;
    int eventPoint = 0;
};
ENGINE_JSON_RECORD_DECLARE(PlayResult)

struct PlayEvent {
    std::vector<::API::Game::PlayResult> Result;
};
ENGINE_JSON_RECORD_DECLARE(PlayEvent)

struct PlayGame {
    // Without a value there is no event part, so test it before walking Result, which can itself
    // be empty.
    std::optional<::API::Game::PlayEvent> Event;
};
ENGINE_JSON_RECORD_DECLARE(PlayGame)

}  // namespace API::Game
