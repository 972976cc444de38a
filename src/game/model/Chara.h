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
// fresh object (every merge brings one) starts empty.
struct Chara {
    int id = 0;
    int masterId = 0;
    int experience = 0;

    DTO::DTOChara master{};
    std::vector<DTO::DTOCharaLevel> levelMaster;
    std::string serif;
    Engine::OptionalText image;
    std::vector<DTO::DTOCharaLove> loveStoryMasterList;
    std::vector<DTO::DTOMemoryStoryCharaCard> cardStoryMasterList;
    std::vector<DTO::DTOCard> cardMasterList;
    std::vector<DTO::DTOMemoryVoice> voiceMasterList;
};
ENGINE_JSON_RECORD(Chara, id, masterId, experience)

}  // namespace Logic
