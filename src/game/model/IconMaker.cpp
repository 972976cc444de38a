/*
 * Picks a master table by asset type, finds the row by reference id and builds an image name, a
 * display name or a description from it. The lookups go through FirstRow, which gives a zeroed row
 * when the id is not found, so callers read fields without a null check. Movie and voice titles
 * are split by character, and the character number is cut out of the id itself before the table is
 * chosen. Nothing is cached here, and each result is a new string.
 */
#include "model/IconMaker.h"

#include <vector>

#include "Text/Format.h"
#include "app/AC.h"
#include "masterdata/accessors/BundleAssetMasterAccessor.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/CardSeriesMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/CurrencyMasterAccessor.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/ExchangeTicketMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryMovieCharaMasterAccessor.h"
#include "masterdata/accessors/MemoryMovieCommonMasterAccessor.h"
#include "masterdata/accessors/MemoryVoiceMasterAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "masterdata/accessors/TicketMasterAccessor.h"
#include "masterdata/accessors/TrophyMasterAccessor.h"

namespace {

using Zelvin::Game::MasterDataAccessor;
using AssetType = IconMaker::AssetType;

// The first row in file order with the id, or the all-zero row.
template <class DTO>
const DTO& FirstRow(const std::vector<DTO>& rows, int id) {
    for (const DTO& row : rows)
        if (row.id == id) return row;
    // The function returns a reference, so the fallback must outlive the call; one static row per
    // record type does that.
    static const DTO zero{};
    return zero;
}

// Searches the whole table of an accessor. Tables whose All takes a key, such as the movie and
// voice titles of a character, call FirstRow directly.
template <class FIELD>
const auto& RowOf(FIELD& field, int id) {
    return FirstRow(field->All(), id);
}

}  // namespace

// Reads two decimal digits by place from the left, counting from 0. For 80512, position 2 gives 51
// and position 1 gives 5, from "05". A result of 0 can therefore also mean that the two digits are
// "00", and GetItemName treats both cases alike.
int IconMaker::CharaNumberIn(int referenceId, std::size_t position) {
    const std::string digits = std::to_string(referenceId);
    // A minus sign would shift the digits and be read as one, so negative ids stop here. The
    // length test keeps position + 1 inside the string.
    if (referenceId < 0 || digits.size() < position + 2) return 0;
    return (digits[position] - '0') * 10 + (digits[position + 1] - '0');
}

// Several asset types share one fixed picture and ignore the reference id. Tickets and trophies
// choose theirs by the rarity in the master row, and the rest are named after the two ids.
std::string IconMaker::GetImageName(int assetId, int referenceId) {
    const auto type = static_cast<AssetType>(assetId);
    // This range test depends on the numeric order of the enum: a type whose value lies between
    // StoryMain and StoryEvent gets the story picture and does not reach the switch.
    if (assetId >= static_cast<int>(AssetType::StoryMain) &&
        assetId <= static_cast<int>(AssetType::StoryEvent))
        return "101_101001";
    switch (type) {
        case AssetType::TICKET:
            return Engine::Format("gacha_ticket_rare_{0}",
                                  RowOf(MasterDataAccessor::ticket, referenceId).rarity);
        case AssetType::Movie:
            return "8_8001";
        case AssetType::Voice:
            return "9_9001";
        case AssetType::Trophy:
            // The rarity is padded to three digits after a literal 1, so rarity 5 ends the name in
            // "_1005".
            return Engine::Format("{0}_1{1:D3}", assetId,
                                  MasterDataAccessor::trophy->Find(referenceId).rarity);
        default:
            // No master row is read here, so an id without a row still gives a name: type 4 with
            // reference 12 gives "4_12".
            return Engine::Format("{0}_{1}", assetId, referenceId);
    }
}

// Only StoryEvent uses eventId; other types ignore it. A type without a case gives an empty name.
std::string IconMaker::GetItemName(int assetId, int referenceId, int eventId) {
    switch (static_cast<AssetType>(assetId)) {
        case AssetType::CURRENCY:
            return RowOf(MasterDataAccessor::currency, referenceId).name;
        case AssetType::CARD: {
            // Needs three tables: the card row supplies the keys of its series and its character,
            // and the result reads "[series]character".
            const auto& card = RowOf(MasterDataAccessor::card, referenceId);
            return "[" + RowOf(MasterDataAccessor::cardSeries, card.seriesId).name + "]" +
                   RowOf(MasterDataAccessor::chara, card.charaId).name;
        }
        case AssetType::POINT:
            return RowOf(MasterDataAccessor::point, referenceId).name;
        case AssetType::ITEM:
            return RowOf(MasterDataAccessor::item, referenceId).name;
        case AssetType::TICKET:
            return RowOf(MasterDataAccessor::ticket, referenceId).name;
        case AssetType::Movie: {
            // The third and fourth digits choose the table: 80512 is searched among the movies of
            // character 51, while 80012 has "01" there and goes to character 1.
            const int chara = CharaNumberIn(referenceId, 2);
            if (chara >= 1)
                return FirstRow(MasterDataAccessor::memoryMovieChara->All(chara), referenceId).title;
            // Digits "00", or an id too short to hold them, mean a movie outside the character
            // tables, which is looked up in the common one.
            return RowOf(MasterDataAccessor::memoryMovieCommon, referenceId).title;
        }
        case AssetType::Voice: {
            const int chara = CharaNumberIn(referenceId, 1);
            if (chara >= 1) return FirstRow(MasterDataAccessor::memoryVoice->All(chara), referenceId).title;
            // Voices have no common table to fall back on, unlike movies.
            return {};
        }
        case AssetType::Trophy:
            return RowOf(MasterDataAccessor::trophy, referenceId).name;
        case AssetType::EventItem:
            return RowOf(MasterDataAccessor::eventItem, referenceId).name;
        case AssetType::ExchangeTicket:
            return RowOf(MasterDataAccessor::exchangeTicket, referenceId).name;
        case AssetType::BundleAsset:
            // A bundle shows its type as the name; its name column serves as the description
            // instead.
            return RowOf(MasterDataAccessor::bundleAsset, referenceId).type;
        case AssetType::StoryEvent:
            if (eventId >= 1)
                return FirstRow(MasterDataAccessor::storyEventMaster->All(eventId), referenceId).name;
            return {};
        default:
            return {};
    }
}

// Movies, voices, trophies and event stories have one fixed text per type and need no lookup.
// Cards have no case here, so their description is empty.
std::string IconMaker::GetItemDescription(int assetId, int referenceId) {
    std::string text;
    switch (static_cast<AssetType>(assetId)) {
        case AssetType::CURRENCY:
            text = RowOf(MasterDataAccessor::currency, referenceId).description;
            break;
        case AssetType::POINT:
            text = RowOf(MasterDataAccessor::point, referenceId).description;
            break;
        case AssetType::ITEM:
            text = RowOf(MasterDataAccessor::item, referenceId).description;
            break;
        case AssetType::TICKET:
            text = RowOf(MasterDataAccessor::ticket, referenceId).description;
            break;
        case AssetType::Movie:
            text = MOVIE_DESCRIPTION;
            break;
        case AssetType::Voice:
            text = VOICE_DESCRIPTION;
            break;
        case AssetType::Trophy:
            text = TROPHY_DESCRIPTION;
            break;
        case AssetType::EventItem:
            text = RowOf(MasterDataAccessor::eventItem, referenceId).description;
            break;
        case AssetType::ExchangeTicket:
            text = RowOf(MasterDataAccessor::exchangeTicket, referenceId).description;
            break;
        case AssetType::BundleAsset:
            text = RowOf(MasterDataAccessor::bundleAsset, referenceId).name;
            break;
        case AssetType::StoryEvent:
            text = STORY_EVENT_DESCRIPTION;
            break;
        default:
            break;
    }
    // Every branch ends here, so that newline codes in master texts are converted in one place.
    return AC::ReplaceNewlineCode(text);
}
