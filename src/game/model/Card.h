#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Json/Json.h"
#include "masterdata/records/DTOCard.h"
#include "model/EnumList.h"

// One owned card: the server's record and the values derived from master data around it.
class Card {
public:
    int id = 0;
    int masterId = 0;
    int experience = 0;
    int limitBreakCnt = 0;
    float mentality = 0;
    float beauty = 0;
    float vitality = 0;
    float maxFatigue = 0;
    float maxTension = 0;
    int talent = 0;
    int flagProtection = 0;
    std::int64_t flagPotential = 0;
    bool isSelected = false;
    bool isDeck = false;
    bool isInit = false;
    Engine::OptionalText createdAt;
    Engine::OptionalText deletedAt;
    int tension = 0;
    int tapMode = 0;
    // Not in JSON.
    int maxLevel = 0;
    Engine::OptionalText series;
    float potentialParam1 = 0;
    float potentialParam2 = 0;
    float potentialParam3 = 0;
    int potentialOpenRate = 0;
    std::vector<Zelvin::Game::EnumList::LockType> cardLockList;
    Engine::OptionalText imageName = std::string();
    // Not in JSON: the copy of the master row as last looked up.
    DTO::DTOCard master{};

    // Fills the derived values; a card already loaded is loaded again only when `isUpdate`.
    Card& Load(bool isUpdate);
    // The lock reasons in `flagProtection`, ascending.
    std::vector<Zelvin::Game::EnumList::LockType> GetLockInfo() const;

    // The server has removed this card.
    bool IsDeleted() const { return deletedAt && !deletedAt->empty(); }
};
ENGINE_JSON_RECORD(Card, id, masterId, experience, limitBreakCnt, mentality, beauty, vitality, maxFatigue,
                   maxTension, talent, flagProtection, flagPotential, isSelected, isDeck, isInit, createdAt,
                   deletedAt, tension, tapMode, potentialParam1, potentialParam2, potentialParam3,
                   potentialOpenRate, cardLockList, imageName)
