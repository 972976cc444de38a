#pragma once

#include <string_view>
#include <vector>

#include "masterdata/records/DTOGacha.h"
#include "masterdata/records/DTOGachaBeginner.h"
#include "masterdata/records/DTOGachaCommon.h"
#include "masterdata/records/DTOGachaFriend.h"
#include "masterdata/records/DTOGachaOddsRarity.h"
#include "masterdata/records/DTOGachaOddsReward.h"
#include "masterdata/records/DTOGachaStep.h"
#include "model/gacha/DTOGachaDetail.h"
#include "model/gacha/GachaTypes.h"
#include "pages/gacha/CurrencyTypes.h"

class User;

namespace Page::Gacha {

// The gacha screens' one way into the gacha tables: gachas in display order, their draw options
// as one record, the currency an option consumes and the odds of a bundle.
class GachaMasterManager {
public:
    using DTOGachaDetail = ::Page::Gacha::DTOGachaDetail;
    using GachaTypes = ::Page::Gacha::GachaTypes;

    GachaMasterManager();

    // Every gacha by `ascOrder`, equal orders in file order.
    [[nodiscard]] const std::vector<DTO::DTOGacha>& SortedGachaList() const { return _gachaList; }
    // The row of `gachaId`, or the all-zero row.
    [[nodiscard]] const DTO::DTOGacha& GetGachaBy(int gachaId) const;

    // The draw options of a gacha in file order; none for an unknown gacha or kind.
    [[nodiscard]] std::vector<DTOGachaDetail> GetGachaDetailListBy(int gachaId) const;

    [[nodiscard]] static DTOGachaDetail ConvertToGachaDetail(const DTO::DTOGachaBeginner& record,
                                                             int parentGachaId);
    [[nodiscard]] static DTOGachaDetail ConvertToGachaDetail(const DTO::DTOGachaCommon& record,
                                                             int parentGachaId, std::string_view gachaType);
    [[nodiscard]] static DTOGachaDetail ConvertToGachaDetail(const DTO::DTOGachaStep& record,
                                                             int parentGachaId);
    [[nodiscard]] static DTOGachaDetail ConvertToGachaDetail(const DTO::DTOGachaFriend& record,
                                                             int parentGachaId);

    [[nodiscard]] static bool IsTicketOnlyGachaDetail(const DTOGachaDetail& detail);
    // Friend points, then a ticket (always before diamonds when one is held), then diamonds.
    [[nodiscard]] static CurrencyTypes GetConsumingCurrencyTypeBy(const DTOGachaDetail& detail);
    [[nodiscard]] static int GetMaxStepNumBy(int gachaId);

    [[nodiscard]] static std::vector<DTO::DTOGachaOddsRarity> GetGachaOddsRarity(int bundleId);
    [[nodiscard]] static std::vector<DTO::DTOGachaOddsReward> GetGachaOddsReward(int bundleId);

    // The player's holdings in `currency` for `detail`, and one draw's cost in it.
    [[nodiscard]] static int BalanceOf(const ::User& user, CurrencyTypes currency,
                                       const DTOGachaDetail& detail);
    [[nodiscard]] static int CostOf(CurrencyTypes currency, const DTOGachaDetail& detail);
    // `EnumList::AssetType` sent as `consumeAssetId`.
    [[nodiscard]] static int ConsumeAssetIdOf(CurrencyTypes currency);

private:
    std::vector<DTO::DTOGacha> _gachaList;
};

}  // namespace Page::Gacha
