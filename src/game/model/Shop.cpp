/*
 * Answers what the item shop sells, what each item contains and which ticket shops are open,
 * working from master tables. The ordinary item queries go through a copy of the shop table kept
 * in the `Shop` object, while the static queries read the tables directly each time. Results are
 * returned by value, so callers can change them without touching the tables. Only the check for
 * exchangeable tickets looks at the player, through `LocalData::User`. The master lookups of
 * `Item` and `Point` live here too and keep the row they find.
 */
#include "model/Shop.h"

#include <algorithm>

#include "app/EnumList.h"
#include "masterdata/accessors/CharaConciergeShopMasterAccessor.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/ExchangeTicketMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "masterdata/accessors/ShopItemMasterAccessor.h"
#include "masterdata/records/DTOPoint.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/Point.h"

namespace Logic {

namespace {
using Zelvin::Game::EnumList;
using Zelvin::Game::MasterDataAccessor;

constexpr int POINT_ASSET = static_cast<int>(EnumList::AssetType::POINT);
// The item that extends card capacity is recognised by this point type in its first slot.
constexpr int CARD_CAPACITY_POINT = static_cast<int>(Point::Type::STORY);

// Gives a pointer into `rows`, or null when no id matches. It is valid only while that vector
// lives unchanged, so callers copy the row at once.
template <class R>
const R* FirstWithId(const std::vector<R>& rows, int id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const R& row) { return row.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// A recovery item is a plain point item sold at any time without limits.
std::vector<DTO::DTOShopItem> RecoveryItems(Point::Type point) {
    std::vector<DTO::DTOShopItem> items;
    // The first slot must hold the wanted point and the second no reference, which leaves out
    // bundles. Daily, paid, limited and dated rows are dropped as well.
    for (const auto& row : MasterDataAccessor::shopItem->All())
        if (row.assetId1 == POINT_ASSET && row.referenceId1 == static_cast<int>(point) &&
            row.referenceId2 == 0 && row.upperLimit == 0 && row.isDaily == 0 && row.isPaid == 0 &&
            row.startAt.empty())
            items.push_back(row);
    return items;
}
}  // namespace

const std::vector<DTO::DTOShopItem>& Shop::Master() {
    // An empty copy counts as not loaded and is fetched again. Once filled, it doesn't follow
    // later changes of the table.
    if (master.empty()) master = MasterDataAccessor::shopItem->All();
    return master;
}

std::vector<DTO::DTOShopItem> Shop::GetShopItem() {
    // Works on a copy, because sorting and erasing must not disturb the cached table order that
    // `GetShopItemById` searches.
    std::vector<DTO::DTOShopItem> items = Master();
    // Rows given as order 2 id 5, order 1 id 9, order 2 id 3 come out as ids 9, 3, 5.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.ascOrder != b.ascOrder ? a.ascOrder < b.ascOrder : a.id < b.id;
    });
    // A row with only a start or only an end is not checked against the clock and stays in the
    // list.
    std::erase_if(items, [](const auto& row) {
        return !row.startAt.empty() && !row.endAt.empty() &&
               !Utils::DateTimeUtil::IsInTerm(row.startAt, row.endAt);
    });
    return items;
}

DTO::DTOShopItem Shop::GetShopItemById(int id) {
    // An unknown id gives an all-zero item, so callers can tell by an id of 0.
    const auto* row = FirstWithId(Master(), id);
    return row ? *row : DTO::DTOShopItem{};
}

DTO::DTOCharaConciergeShop Shop::GetConciergeRandom(int charaId, int kind) {
    // No id is passed, which leaves the choice to the character and the kind.
    return DTO::DTOCharaConciergeShop::Choose(MasterDataAccessor::charaConciergeShop->All(), charaId, kind,
                                              std::nullopt);
}

DTO::DTOCharaConciergeShop Shop::GetConciergeById(int id) {
    // The line is named by its id, so character and kind are passed as 0.
    return DTO::DTOCharaConciergeShop::Choose(MasterDataAccessor::charaConciergeShop->All(), 0, 0, id);
}

std::vector<Shop::Asset> Shop::GetAssetsByItemId(const DTO::DTOShopItem& item) {
    // Only the id of the passed item is used; slots and thumbnail come from the table row. An
    // unknown id therefore yields an empty list.
    const DTO::DTOShopItem row = GetShopItemById(item.id);
    std::vector<Asset> assets;
    // Slots count from 1 and may have gaps, so an empty slot is skipped and doesn't end the loop.
    // A slot of a kind `GetAsset` doesn't name still adds an empty asset.
    for (int slot = 1; slot <= DTO::DTOShopItem::ASSET_ID_MAX; ++slot)
        if (row.AssetId(slot) != 0)
            assets.push_back(
                GetAsset(row.AssetId(slot), row.ReferenceId(slot), row.AssetNumber(slot), row.thumbnail));
    return assets;
}

Shop::Asset Shop::GetAsset(int assetId, int referenceId, int assetNumber, const std::string& _thumbnail) {
    Engine::OptionalText name;
    switch (static_cast<EnumList::AssetType>(assetId)) {
        case EnumList::AssetType::ITEM:
            name = MasterDataAccessor::item->Find(referenceId).name;
            break;
        case EnumList::AssetType::POINT:
            name = MasterDataAccessor::point->Find(referenceId).name;
            break;
        case EnumList::AssetType::EventItem:
            name = MasterDataAccessor::eventItem->Find(referenceId).name;
            break;
        default:
            // Number and thumbnail are dropped too, so the result is recognisable by its asset id
            // of 0.
            return {};
    }
    return Asset{.masterId = referenceId,
                 .assetId = assetId,
                 .name = std::move(name),
                 .number = assetNumber,
                 .thumbnail = _thumbnail};
}

std::vector<DTO::DTOShopItem> Shop::GetApItemList() {
    return RecoveryItems(Point::Type::ACTION);
}

std::vector<DTO::DTOShopItem> Shop::GetBpItemList() {
    return RecoveryItems(Point::Type::BATTLE);
}

DTO::DTOShopItem Shop::GetCardPossessionLimitExtendItem() {
    const DTO::DTOShopItem* best = nullptr;
    // The `<=` lets a later row win a tie: with amounts 10, 5, 5 the third row is chosen. `best`
    // points into the table and is copied on return.
    for (const auto& row : MasterDataAccessor::shopItem->All())
        if (row.assetId1 == POINT_ASSET && row.referenceId1 == CARD_CAPACITY_POINT && row.referenceId2 == 0 &&
            row.startAt.empty() && (!best || row.assetNumber1 <= best->assetNumber1))
            best = &row;
    return best ? *best : DTO::DTOShopItem{};
}

bool Shop::ExistsOpenSelectTicketShop() {
    const auto& rows = MasterDataAccessor::exchangeTicket->All();
    // Looks only at the terms of the shops; whether the player holds a ticket is left to
    // `ExistsCanExchangeSelectTicket`.
    return std::any_of(rows.begin(), rows.end(),
                       [](const auto& row) { return Utils::DateTimeUtil::IsInTerm(row.startAt, row.endAt); });
}

bool Shop::ExistsCanExchangeSelectTicket() {
    const auto& user = LocalData::User;
    // Before a user or its exchange data is loaded the answer is no.
    if (!user || !user->Exchange) return false;
    for (const auto& shop : MasterDataAccessor::exchangeTicket->All()) {
        if (!Utils::DateTimeUtil::IsInTerm(shop.startAt, shop.endAt)) continue;
        for (const auto& held : user->Exchange->Ticket)
            if (held && held->masterId == shop.id) {
                // The first held row for this shop decides it. If its number is 0, the search goes
                // on with the next shop, not with further rows of the same ticket.
                if (held->number > 0) return true;
                break;
            }
    }
    return false;
}

const DTO::DTOItem& Item::Master() {
    // An id of 0 marks the row as not found yet, so an unknown `itemId` is searched again on each
    // call and `UpperLimit` gives 0 meanwhile. A row once found stays, even if `itemId` changes.
    if (master.id == 0)
        if (const auto* row = FirstWithId(MasterDataAccessor::item->All(), itemId)) master = *row;
    return master;
}

const DTO::DTOPoint& Point::Master() {
    // Works as `Item::Master` does, with the point table and `pointId`.
    if (master.id == 0)
        if (const auto* row = FirstWithId(MasterDataAccessor::point->All(), pointId)) master = *row;
    return master;
}

}  // namespace Logic
