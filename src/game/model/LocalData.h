#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Base/Result.h"
#include "model/Setting.h"
#include "model/Url.h"
#include "model/User.h"
#include "net/api/Gift.h"

// The running game's state hub. Load and Save copy every member but Url from and to the session
// cache record; the members share their objects with that record.
class LocalData {
public:
    LocalData() = delete;

    static inline std::shared_ptr<::User> User;
    static inline std::shared_ptr<Logic::Setting> Setting;
    static inline bool showReviewPopup = false;
    static inline std::shared_ptr<std::vector<API::Gift>> Gift;
    static inline int policyVer = 0;
    static inline std::shared_ptr<Logic::Url> Url;
    static inline int lastUsedDeckNoInQuest = 1;
    static inline std::shared_ptr<std::vector<int>> showTipsPageTypes;
    static inline std::int64_t informationLatestDisplayTime = 0;

    static void Load();
    // A failure is logged and raised by the store as its failed-save event, and returned.
    static Engine::Status Save();
    // Back to the values before the first load (tests).
    static void Reset();
};
