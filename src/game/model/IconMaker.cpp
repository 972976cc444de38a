#include "model/IconMaker.h"

#include <cstdio>

#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/EnumList.h"

namespace {
using Zelvin::Game::EnumList;
using Zelvin::Game::MasterDataAccessor;

template <class R>
const R& FirstWithId(const std::vector<R>& rows, int id) {
    for (const R& row : rows)
        if (row.id == id) return row;
    return Zelvin::DTO::ZeroRecord<R>();
}
}  // namespace

std::string IconMaker::GetImageName(int assetId, int referenceId) {
    using Type = EnumList::AssetType;
    const auto type = static_cast<Type>(assetId);
    if (assetId >= static_cast<int>(Type::StoryMain) && assetId <= static_cast<int>(Type::StoryEvent))
        return "101_101001";
    switch (type) {
        case Type::TICKET:
            return "gacha_ticket_rare_" +
                   std::to_string(FirstWithId(MasterDataAccessor::ticket->All(), referenceId).rarity);
        case Type::Movie:
            return "8_8001";
        case Type::Voice:
            return "9_9001";
        case Type::Trophy: {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%03d",
                          MasterDataAccessor::trophy->Find(referenceId).rarity);
            return "10_1" + std::string(digits);
        }
        default:
            return std::to_string(assetId) + "_" + std::to_string(referenceId);
    }
}
