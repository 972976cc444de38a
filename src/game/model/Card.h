#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Json/Json.h"
#include "app/EnumList.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOChara.h"
#include "model/PotentialPiece.h"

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
    // Not in JSON: block number -> the block's five cells.
    std::optional<std::map<int, std::vector<Logic::PotentialPiece>>> potentialMassList;
    Engine::OptionalText imageName = std::string();
    // Not in JSON: the copy of the master row as last looked up.
    DTO::DTOCard master{};

    // Fills the derived values. A loaded card is loaded again only when `isUpdate`, or when it has
    // no board (`isInit` travels in JSON, the board does not).
    Card& Load(bool isUpdate);

    // The master row of `masterId`, also stored in `master`.
    const DTO::DTOCard& Master();
    int Level() const;
    int NextLevelEp() const;
    int TotalExp() const;
    int MaxLevel();
    int CurrentLevelMax();
    const std::string& Series();
    const DTO::DTOCardSkill& Skill();
    const DTO::DTOChara& Chara();
    std::string Name();
    std::string NickName();
    int Mentality();
    int Beauty();
    int Vitality();
    // 0 when the rarity has no level spread (a maximum level of 1 or less).
    float LevelParam(int attribute);
    float PotentialParam(int attribute) const;
    float GetScore(int attribute);
    float TotalPerformance();
    // The lock reasons in `flagProtection`, ascending.
    std::vector<Zelvin::Game::EnumList::LockType> GetLockInfo() const;
    void GetPotentialPieceInfo();
    const std::optional<std::map<int, std::vector<Logic::PotentialPiece>>>& PotentialMassList() const {
        return potentialMassList;
    }
    std::string NormalCardImageId() const;
    std::string SpecialCardImageId() const;
    std::string CardImageId();
    void SetCardImageId(std::string id) { imageName = std::move(id); }
    std::string ToggleCardImageId();

    // The server has removed this card.
    bool IsDeleted() const { return deletedAt && !deletedAt->empty(); }
};
ENGINE_JSON_RECORD(Card, id, masterId, experience, limitBreakCnt, mentality, beauty, vitality, maxFatigue,
                   maxTension, talent, flagProtection, flagPotential, isSelected, isDeck, isInit, createdAt,
                   deletedAt, tension, tapMode, potentialParam1, potentialParam2, potentialParam3,
                   potentialOpenRate, cardLockList, imageName)
