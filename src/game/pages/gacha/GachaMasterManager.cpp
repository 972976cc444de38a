/*
 * Reads the gacha master tables and gives the gacha pages one common option type. The constructor
 * loads and orders the gacha list; GetGachaDetailListBy looks up a gacha, picks the option table
 * by its type string and converts each row. The static helpers then answer what an option
 * consumes, costs and leaves to spend. A caller first gets the currency from
 * GetConsumingCurrencyTypeBy and passes it on to BalanceOf and CostOf, so that both speak of the
 * same currency.
 */
#include "pages/gacha/GachaMasterManager.h"

#include <algorithm>

#include "app/EnumList.h"
#include "masterdata/accessors/GachaBeginnerMasterAccessor.h"
#include "masterdata/accessors/GachaCommonMasterAccessor.h"
#include "masterdata/accessors/GachaFriendMasterAccessor.h"
#include "masterdata/accessors/GachaMasterAccessor.h"
#include "masterdata/accessors/GachaOddsRarityMasterAccessor.h"
#include "masterdata/accessors/GachaOddsRewardMasterAccessor.h"
#include "masterdata/accessors/GachaStepMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace Page::Gacha {
namespace {

using Zelvin::Game::EnumList;
using Zelvin::Game::MasterDataAccessor;

constexpr int AssetIdOf(EnumList::AssetType type) {
    return static_cast<int>(type);
}

// The eleven columns the diamond-paid option tables share.
template <class Record>
GachaMasterManager::DTOGachaDetail CopyPaidColumns(const Record& record, int parentGachaId, GachaTypes type) {
    // The template works for any record with these column names. Step and friendPoint are not set
    // here and keep their defaults; the step conversion adds its own value afterwards.
    return {.id = record.id,
            .description = record.description,
            .times = record.times,
            .bundleId = record.bundleId,
            .specialBundleId = record.specialBundleId,
            .isPaid = record.isPaid,
            .price = record.price,
            .ticketId = record.ticketId,
            .addGachaPoint = record.addGachaPoint,
            .isDaily = record.isDaily,
            .numberLimit = record.numberLimit,
            .parentGachaId = parentGachaId,
            .type = type};
}

// Keeps the row order, so options appear in the order the accessor delivers them.
template <class Record, class Convert>
std::vector<GachaMasterManager::DTOGachaDetail> ConvertAll(const std::vector<Record>& rows, Convert convert) {
    std::vector<GachaMasterManager::DTOGachaDetail> list;
    list.reserve(rows.size());
    for (const Record& row : rows)
        list.push_back(convert(row));
    return list;
}

}  // namespace

// Reads through the gacha accessor at once, so the master data must be available before a manager
// is constructed.
GachaMasterManager::GachaMasterManager() : _gachaList(MasterDataAccessor::gacha->All()) {
    // A stable sort keeps rows with equal ascOrder in the order the table gave them.
    std::stable_sort(_gachaList.begin(), _gachaList.end(),
                     [](const DTO::DTOGacha& a, const DTO::DTOGacha& b) { return a.ascOrder < b.ascOrder; });
}

const DTO::DTOGacha& GachaMasterManager::GetGachaBy(int gachaId) const {
    // Stands for "not found" and lives as long as the program, so returning a reference to it is
    // valid. A found row is a reference into _gachaList and lasts only as long as this manager.
    static const DTO::DTOGacha NONE{};
    const auto it = std::find_if(_gachaList.begin(), _gachaList.end(),
                                 [gachaId](const DTO::DTOGacha& row) { return row.id == gachaId; });
    return it == _gachaList.end() ? NONE : *it;
}

std::vector<GachaMasterManager::DTOGachaDetail> GachaMasterManager::GetGachaDetailListBy(int gachaId) const {
    const DTO::DTOGacha& gacha = GetGachaBy(gachaId);
    // Id 0 marks the empty record from a failed lookup, so no real gacha can use it.
    if (gacha.id == 0) return {};
    const std::string& type = gacha.type;
    if (type == GACHA_TYPES_STRING_BEGINNER)
        return ConvertAll(MasterDataAccessor::gachaBeginner->All(gachaId),
                          [gachaId](const auto& row) { return ConvertToGachaDetail(row, gachaId); });
    // Tutorial gachas share the common table; the type string goes along so that the conversion
    // can tell the two apart. Capturing it by reference works because ConvertAll finishes before
    // this function returns.
    if (type == GACHA_TYPES_STRING_COMMON || type == GACHA_TYPES_STRING_TUTORIAL)
        return ConvertAll(MasterDataAccessor::gachaCommon->All(gachaId), [gachaId, &type](const auto& row) {
            return ConvertToGachaDetail(row, gachaId, type);
        });
    if (type == GACHA_TYPES_STRING_STEP)
        return ConvertAll(MasterDataAccessor::gachaStep->All(gachaId),
                          [gachaId](const auto& row) { return ConvertToGachaDetail(row, gachaId); });
    if (type == GACHA_TYPES_STRING_FRIEND)
        return ConvertAll(MasterDataAccessor::gachaFriend->All(gachaId),
                          [gachaId](const auto& row) { return ConvertToGachaDetail(row, gachaId); });
    // An unknown type string gives an empty list, the same result as an unknown gacha.
    return {};
}

GachaMasterManager::DTOGachaDetail GachaMasterManager::ConvertToGachaDetail(
    const DTO::DTOGachaBeginner& record, int parentGachaId) {
    return CopyPaidColumns(record, parentGachaId, GachaTypes::BEGINNER);
}

// Any type string other than the tutorial one becomes COMMON.
GachaMasterManager::DTOGachaDetail GachaMasterManager::ConvertToGachaDetail(const DTO::DTOGachaCommon& record,
                                                                            int parentGachaId,
                                                                            std::string_view gachaType) {
    return CopyPaidColumns(
        record, parentGachaId,
        gachaType == GACHA_TYPES_STRING_TUTORIAL ? GachaTypes::TUTORIAL : GachaTypes::COMMON);
}

GachaMasterManager::DTOGachaDetail GachaMasterManager::ConvertToGachaDetail(const DTO::DTOGachaStep& record,
                                                                            int parentGachaId) {
    DTOGachaDetail detail = CopyPaidColumns(record, parentGachaId, GachaTypes::STEP);
    detail.step = record.step;
    return detail;
}

GachaMasterManager::DTOGachaDetail GachaMasterManager::ConvertToGachaDetail(const DTO::DTOGachaFriend& record,
                                                                            int parentGachaId) {
    // Friend options are priced in friendPoint. Price, ticket, point, daily and limit fields are
    // not set and keep their defaults.
    return {.id = record.id,
            .description = record.description,
            .times = record.times,
            .bundleId = record.bundleId,
            .specialBundleId = record.specialBundleId,
            .friendPoint = record.friendPoint,
            .parentGachaId = parentGachaId,
            .type = GachaTypes::FRIEND};
}

bool GachaMasterManager::IsTicketOnlyGachaDetail(const DTOGachaDetail& detail) {
    // A ticket is named and no diamond price offers another way to pay.
    return detail.ticketId > 0 && detail.price <= 0;
}

// An option with ticketId 7 and price 300 consumes tickets if the user holds at least one of that
// ticket, and diamonds otherwise. With price 0 it stays on tickets even when none are held. The
// result can therefore change as tickets are spent and should be asked for afresh.
CurrencyTypes GachaMasterManager::GetConsumingCurrencyTypeBy(const DTOGachaDetail& detail) {
    // Has to come first, because friend options would otherwise fall through to a diamond
    // currency.
    if (detail.type == GachaTypes::FRIEND) return CurrencyTypes::FRIEND_POINT;
    if (detail.ticketId > 0) {
        if (detail.price <= 0) return CurrencyTypes::TICKET;
        const auto& user = ::LocalData::User;
        // With no user loaded, the ticket check fails and the diamond price applies.
        if (user && user->GetTicketNumBy(detail.ticketId) > 0) return CurrencyTypes::TICKET;
    }
    // Paid options accept only paid diamonds; the rest draw on the combined total.
    return detail.isPaid == 1 ? CurrencyTypes::PAID_DIA : CurrencyTypes::BOTH_DIA;
}

int GachaMasterManager::GetMaxStepNumBy(int gachaId) {
    // Stays 0 when the gacha has no step rows. The rows need not be sorted.
    int highest = 0;
    for (const DTO::DTOGachaStep& row : MasterDataAccessor::gachaStep->All(gachaId))
        highest = std::max(highest, row.step);
    return highest;
}

std::vector<DTO::DTOGachaOddsRarity> GachaMasterManager::GetGachaOddsRarity(int bundleId) {
    // Bundle 0 means the option has no such bundle, so the table is not queried.
    if (bundleId == 0) return {};
    return MasterDataAccessor::gachaOddsRarity->All(bundleId);
}

std::vector<DTO::DTOGachaOddsReward> GachaMasterManager::GetGachaOddsReward(int bundleId) {
    if (bundleId == 0) return {};
    return MasterDataAccessor::gachaOddsReward->All(bundleId);
}

// The detail matters only for tickets, where its ticketId selects which kind is counted.
int GachaMasterManager::BalanceOf(const ::User& user, CurrencyTypes currency, const DTOGachaDetail& detail) {
    switch (currency) {
        case CurrencyTypes::PAID_DIA:
            return user.PaidDiamond();
        case CurrencyTypes::BOTH_DIA:
            return user.TotalDiamond();
        case CurrencyTypes::FRIEND_POINT:
            return user.friend_;
        case CurrencyTypes::TICKET:
            return user.GetTicketNumBy(detail.ticketId);
    }
    return 0;
}

int GachaMasterManager::CostOf(CurrencyTypes currency, const DTOGachaDetail& detail) {
    switch (currency) {
        case CurrencyTypes::PAID_DIA:
        case CurrencyTypes::BOTH_DIA:
            return detail.price;
        case CurrencyTypes::FRIEND_POINT:
            return detail.friendPoint;
        case CurrencyTypes::TICKET:
            // One ticket pays for one card, so a ten-card draw costs 10 tickets whatever its price
            // says.
            return detail.times;
    }
    return 0;
}

// Both diamond currencies map to the same asset id, so the id alone cannot tell paid from combined
// diamonds.
int GachaMasterManager::ConsumeAssetIdOf(CurrencyTypes currency) {
    switch (currency) {
        case CurrencyTypes::PAID_DIA:
        case CurrencyTypes::BOTH_DIA:
            return AssetIdOf(EnumList::AssetType::CURRENCY);
        case CurrencyTypes::FRIEND_POINT:
            return AssetIdOf(EnumList::AssetType::POINT);
        case CurrencyTypes::TICKET:
            return AssetIdOf(EnumList::AssetType::TICKET);
    }
    // Reached only by a value outside the listed currencies.
    return 0;
}

}  // namespace Page::Gacha
