/*
 * Moves the game's shared state between the static members and the session cache record. Load must
 * run before the pointers are used, since they start null.
 */
#include "model/LocalData.h"

#include "Base/Debug.h"
#include "model/AppliTemporarySaveDataObject.h"

void LocalData::Load() {
    auto& data = AppliTemporarySaveData::Data();
    // A default object made here is not yet in the record; it gets there with the next Save.
    User = data.user ? data.user : std::make_shared<::User>();
    Setting = data.Setting ? data.Setting : std::make_shared<Logic::Setting>();
    // An empty stored list is replaced too, so from then on the member and the record hold
    // different lists until Save.
    Gift = data.Gift && !data.Gift->empty() ? data.Gift : std::make_shared<std::vector<API::Gift>>();
    showReviewPopup = data.showReviewPopup;
    policyVer = data.policyVer;
    lastUsedDeckNoInQuest = data.lastUsedDeckNoInQuest;
    showTipsPageTypes =
        data.showTipsPageTypes ? data.showTipsPageTypes : std::make_shared<std::vector<int>>();
    informationLatestDisplayTime = data.informationLatestDisplayTime;
}

Engine::Status LocalData::Save() {
    auto& data = AppliTemporarySaveData::Data();
    data.user = User;
    data.Setting = Setting;
    data.showReviewPopup = showReviewPopup;
    data.Gift = Gift;
    data.policyVer = policyVer;
    data.lastUsedDeckNoInQuest = lastUsedDeckNoInQuest;
    data.showTipsPageTypes = showTipsPageTypes;
    data.informationLatestDisplayTime = informationLatestDisplayTime;
    // The record in memory already has the new values at this point, even when writing it fails.
    auto status = AppliTemporarySaveData::Save();
    if (!status) Engine::Debug::LogError("LocalData: the session cache was not saved");
    return status;
}

// Clears the members only; the cache record keeps its contents, and a later Load brings them back.
void LocalData::Reset() {
    User.reset();
    Setting.reset();
    showReviewPopup = false;
    Gift.reset();
    policyVer = 0;
    Url.reset();
    lastUsedDeckNoInQuest = 1;
    showTipsPageTypes.reset();
    informationLatestDisplayTime = 0;
}
