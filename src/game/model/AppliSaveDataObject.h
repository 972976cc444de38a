#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "app/storage/AppliSaveData.h"
#include "model/Setting.h"
#include "model/User.h"
#include "net/api/Gift.h"

// The application record of the data folder. Nothing of the game reads or writes it; it is kept
// for the store's table of record types.
struct AppliSaveDataObject {
    static constexpr std::string_view FULL_TYPE_NAME = "AppliSaveDataObject";

    std::shared_ptr<::User> user;
    std::shared_ptr<Logic::Setting> setting;
    bool showReviewPopup = false;
    std::shared_ptr<std::vector<API::Gift>> gift;
    int policyVer = 0;
    std::string playerID;
    int lastUsedDeckNoInQuest = 1;
};
ENGINE_JSON_RECORD(AppliSaveDataObject, user, setting, showReviewPopup, gift, policyVer, playerID,
                   lastUsedDeckNoInQuest)

using AppliSaveData = Zelvin::Game::BasicAppliSaveData<AppliSaveDataObject>;
