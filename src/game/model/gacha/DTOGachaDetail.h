#pragma once

#include <string>

#include "model/gacha/GachaTypes.h"

namespace Page::Gacha {

// One draw option of a gacha, the same record whatever the gacha's kind (a value, copied).
struct DTOGachaDetail {
    int id = 0;
    std::string description{};
    int times = 0;
    int bundleId = 0;
    int specialBundleId = 0;
    int isPaid = 0;
    int price = 0;
    int ticketId = 0;
    int addGachaPoint = 0;
    int isDaily = 0;
    int numberLimit = 0;
    int step = 0;
    int friendPoint = 0;
    int parentGachaId = 0;
    GachaTypes type = GachaTypes::BEGINNER;

    bool operator==(const DTOGachaDetail&) const = default;
};

}  // namespace Page::Gacha
