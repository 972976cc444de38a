#pragma once

#include <vector>

#include "Json/Json.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/records/DTOCharaLove.h"
#include "masterdata/records/DTOMemoryStoryCharaCard.h"
#include "masterdata/records/DTOMemoryVoice.h"

namespace Logic {

// One character the player knows. Only the first three members travel; the rest are caches that a
// fresh object (every merge brings one) starts empty. The caches fill on first read and do not
// follow later love-story progress.
struct Chara {
    int id = 0;
    int masterId = 0;
    int experience = 0;

    DTO::DTOChara master{};
    std::vector<DTO::DTOCharaLevel> levelMaster;
    Engine::OptionalText serif = std::string();
    Engine::OptionalText image;
    std::vector<DTO::DTOCharaLove> loveStoryMasterList;
    std::vector<DTO::DTOMemoryStoryCharaCard> cardStoryMasterList;
    std::vector<DTO::DTOCard> cardMasterList;
    std::vector<DTO::DTOMemoryVoice> voiceMasterList;

    const DTO::DTOChara& Master();
    void SetMaster(const DTO::DTOChara& row) { master = row; }
    const std::vector<DTO::DTOCharaLevel>& LevelMaster();
    void SetLevelMaster(std::vector<DTO::DTOCharaLevel> rows) { levelMaster = std::move(rows); }

    // Love level: 1 without experience, else the last level reached in table order, capped by the
    // character's upper limit.
    int Level();
    // Experience of the next level (0 at the top) and of the current one.
    int NextExp();
    int TotalExp();
    // The last love story read, from the held player's progress; 0 when none.
    int ReadedStoryId();
    // The love story to read next: the read one while the next step needs a higher level, 0 once
    // every step is read (and for a character without steps).
    int OpenStoryId();
    int NeedNextStoryLevel();
    bool IsReleasedLoveStory();
    // The line of the open (else the read) story's step; absent without such a step.
    const Engine::OptionalText& Serif();
    const std::string& Image();

    const std::vector<DTO::DTOCharaLove>& LoveStoryMasterList();
    const std::vector<DTO::DTOMemoryStoryCharaCard>& CardStoryMasterList();
    const std::vector<DTO::DTOCard>& CardMasterList();
    const std::vector<DTO::DTOMemoryVoice>& VoiceMasterList();
};
ENGINE_JSON_RECORD(Chara, id, masterId, experience)

}  // namespace Logic
