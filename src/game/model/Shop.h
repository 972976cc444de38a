#pragma once

#include <vector>

#include "Json/Json.h"
#include "masterdata/records/DTOCharaConciergeShop.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOShopItem.h"

namespace Logic {

// The item shop's master rows and the rules of what is on sale; it holds no player state.
class Shop {
public:
    // One asset of a shop item as shown.
    struct Asset {
        int masterId = 0;  // the asset's reference id
        int assetId = 0;   // the asset kind
        Engine::OptionalText name;
        int number = 0;
        Engine::OptionalText thumbnail;
    };

    std::vector<DTO::DTOShopItem> master;

    const std::vector<DTO::DTOShopItem>& Master();
    // By display order, then id; items with both a start and an end only within that term.
    std::vector<DTO::DTOShopItem> GetShopItem();
    DTO::DTOShopItem GetShopItemById(int id);
    // One of the character's lines of that kind, drawn from the engine's random source; all zero
    // without one.
    static DTO::DTOCharaConciergeShop GetConciergeRandom(int charaId, int kind);
    static DTO::DTOCharaConciergeShop GetConciergeById(int id);
    // The item's filled slots in order, all with the item's thumbnail.
    std::vector<Asset> GetAssetsByItemId(const DTO::DTOShopItem& item);
    // Named from the item, point or event-item table; any other kind gives an empty asset.
    static Asset GetAsset(int assetId, int referenceId, int assetNumber, const std::string& _thumbnail);

    // The plain, unlimited, always-sold AP and BP recovery items, in table order.
    static std::vector<DTO::DTOShopItem> GetApItemList();
    static std::vector<DTO::DTOShopItem> GetBpItemList();
    // The card-capacity item with the smallest amount (of equals, the later row); all zero without one.
    static DTO::DTOShopItem GetCardPossessionLimitExtendItem();
    // An exchange-ticket shop in its term for which the player holds a ticket.
    static bool ExistsCanExchangeSelectTicket();
    static bool ExistsOpenSelectTicketShop();
};

// An item kind with the number held.
class Item {
public:
    int itemId = 0;
    int number = 0;
    DTO::DTOItem master{};

    const DTO::DTOItem& Master();
    int UpperLimit() { return Master().upperLimit; }
};

}  // namespace Logic
