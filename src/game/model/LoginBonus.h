#pragma once

#include <vector>

#include "Json/Json.h"
#include "masterdata/records/DTOEventBirthdayLoginBonusSetting.h"
#include "masterdata/records/DTOLoginBonus.h"
#include "masterdata/records/DTOLoginBonusReward.h"
#include "masterdata/records/DTOLoginBonusSetting.h"

namespace Logic {

// One login bonus granted to the player; `day` 0 means not given.
struct LoginBonus {
    int id = 0;
    int masterId = 0;
    DTO::DTOLoginBonus master{};
    int day = 0;
    std::vector<DTO::DTOLoginBonusSetting> setting;
    DTO::DTOEventBirthdayLoginBonusSetting birthdaySetting{};
    std::vector<DTO::DTOLoginBonusReward> reward;
};
ENGINE_JSON_RECORD(LoginBonus, id, masterId, day)

}  // namespace Logic
