#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "app/storage/AppliTemporarySaveData.h"
#include "model/Setting.h"
#include "model/Url.h"
#include "model/User.h"
#include "net/api/Gift.h"

// The session cache record: the player's last known server state and the local values that outlive
// a restart. It holds the Twitter tokens, so it is stored encrypted.
struct AppliTemporarySaveDataObject {
    static constexpr std::string_view FULL_TYPE_NAME = "AppliTemporarySaveDataObject";
    static constexpr bool ENCRYPTED = true;

    std::shared_ptr<::User> user;
    int policyVer = 0;
    std::shared_ptr<Logic::Setting> Setting;
    bool showReviewPopup = false;
    std::shared_ptr<std::vector<API::Gift>> Gift;
    std::shared_ptr<Logic::Url> Url;
    int lastUsedDeckNoInQuest = 1;
    std::shared_ptr<std::vector<int>> showTipsPageTypes;
    std::int64_t informationLatestDisplayTime = 0;
};
ENGINE_JSON_RECORD(AppliTemporarySaveDataObject, user, policyVer, Setting, showReviewPopup, Gift, Url,
                   lastUsedDeckNoInQuest, showTipsPageTypes, informationLatestDisplayTime)

using AppliTemporarySaveData = Zelvin::Game::BasicAppliTemporarySaveData<AppliTemporarySaveDataObject>;
