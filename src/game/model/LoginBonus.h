#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "masterdata/records/DTOEventBirthdayLoginBonusSetting.h"
#include "masterdata/records/DTOLoginBonus.h"
#include "masterdata/records/DTOLoginBonusReward.h"
#include "masterdata/records/DTOLoginBonusSetting.h"
#include "media/CueSheetNames.h"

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

    static constexpr std::string_view VOICE_QUE_SHEET = Zelvin::Game::Sound::CueSheetNames::LOGIN_BONUS;

    const DTO::DTOLoginBonus& Master();
    // The granted day, else the day of the last setting; 0 without either.
    int Day();
    // A daily bonus keeps the settings of the player's favourite character; a limited one has none.
    const std::vector<DTO::DTOLoginBonusSetting>& Setting();
    const DTO::DTOEventBirthdayLoginBonusSetting& BirthdaySetting();
    const std::vector<DTO::DTOLoginBonusReward>& Reward();
    DTO::DTOLoginBonusReward GetRewardByDay(int day);
    // The next highlighted reward still to come, or the last one on the last day.
    DTO::DTOLoginBonusReward PickupReward();
    // Message 1 to 3 of the day with the reward's name filled in; "" without a setting of the day.
    std::string GetMessage(int messageNum);
    // Picture paths of the characters of message 1 to 3 of the day; a birthday bonus has the same
    // four whatever the message.
    std::vector<std::string> GetMemberImageList(int messageNum);
    static int GetCharaImage(const DTO::DTOEventBirthdayLoginBonusSetting& master, int index);
    static std::string GetExpression(const DTO::DTOEventBirthdayLoginBonusSetting& master, int index);
    // What the page downloads before it opens: the pictures, the reward icons and the theme's art,
    // duplicates kept.
    std::vector<std::string> AllAssetPath();
    static std::string GetVoiceQueSheet() { return std::string(VOICE_QUE_SHEET); }
    // One entry: the voice of the day's setting, absent without one.
    std::vector<Engine::OptionalText> GetVoiceQueNameList();
};
ENGINE_JSON_RECORD(LoginBonus, id, masterId, day)

}  // namespace Logic
