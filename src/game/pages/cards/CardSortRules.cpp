/*
 * Turns a chosen order and a list of hidden filters into the sequence of cards to show. SortCards
 * builds one Row per card with its sort key and tie-breakers, sorts the rows, and then drops the
 * hidden cards. The keys are read once per card up front, so the comparisons work on plain values.
 * SortTitle supplies the matching label.
 */
#include "pages/cards/CardSortRules.h"

#include <algorithm>
#include <variant>

#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"

namespace Page::CardTop {
namespace {

using Key = std::variant<int, float, std::string>;

struct Row {
    // Variants compare by the held alternative before the value. One call uses one order for all
    // rows, so the alternatives match and the values decide.
    Key key;
    int charaId = 0;
    int masterId = 0;
    std::shared_ptr<Card> card;
};

Key KeyOf(Card& card, CardOrdrType order) {
    switch (order) {
        case CardOrdrType::RARITY:
            return card.Master().rarity;
        case CardOrdrType::LEVEL:
            return card.Level();
        case CardOrdrType::GALLANP:
            return card.TotalPerformance();
        case CardOrdrType::RECENT:
            // A card without a creation time still gets a text key, keeping the same alternative
            // as the other rows.
            return card.createdAt.value_or("");
        case CardOrdrType::ATTRIBUTE_MENTAL:
            return card.Mentality();
        case CardOrdrType::ATTRIBUTE_BEAUTY:
            return card.Beauty();
        case CardOrdrType::ATTRIBUTE_VITAL:
            return card.Vitality();
        case CardOrdrType::NAME:
            // Orders by the reading of the character's name, so cards of one character tie here
            // and fall to the tie-breakers.
            return Zelvin::Game::MasterDataAccessor::chara->Find(card.Master().charaId).kana;
    }
    return 0;
}

// Type and id must both match: {CHARA, 3} hides cards of character 3 but not those of attribute 3.
// One matching entry is enough.
bool Hidden(Card& card, const std::vector<CardSortParam::Filter>& hidden) {
    for (const auto& entry : hidden) {
        if (entry.type == CardSortType::ATTRIBUTE && card.Master().attribute == entry.id) return true;
        if (entry.type == CardSortType::CHARA && card.Master().charaId == entry.id) return true;
    }
    return false;
}

}  // namespace

std::string SortTitle(CardOrdrType order) {
    switch (order) {
        case CardOrdrType::RARITY:
            return "レアリティ順";
        case CardOrdrType::LEVEL:
            return "レベル順";
        case CardOrdrType::NAME:
            return "５０音順";
        case CardOrdrType::GALLANP:
            return "王子力順";
        case CardOrdrType::RECENT:
            return "入手順";
        case CardOrdrType::ATTRIBUTE_MENTAL:
            return "心順";
        case CardOrdrType::ATTRIBUTE_BEAUTY:
            return "美順";
        case CardOrdrType::ATTRIBUTE_VITAL:
            return "体順";
    }
    return {};
}

std::vector<std::shared_ptr<Card>> SortCards(const std::vector<std::shared_ptr<Card>>& cards,
                                             CardOrdrType order, bool isASC,
                                             const std::vector<CardSortParam::Filter>& hidden) {
    const int value = static_cast<int>(order);
    // NAME is taken as the highest order. An order added after it would count as unknown and leave
    // the cards unsorted until this bound is moved.
    const bool known = value >= 0 && value <= static_cast<int>(CardOrdrType::NAME);
    std::vector<Row> rows;
    rows.reserve(cards.size());
    for (const auto& card : cards) {
        if (!card) continue;
        Row row;
        if (known) row.key = KeyOf(*card, order);
        row.charaId = card->Master().charaId;
        row.masterId = card->masterId;
        row.card = card;
        rows.push_back(std::move(row));
    }
    if (known) {
        // Texts compare byte by byte, which for UTF-8 is code point order.
        std::stable_sort(rows.begin(), rows.end(), [isASC](const Row& a, const Row& b) {
            // Descending swaps the operands, so equal keys never compare as less and the
            // tie-breakers stay ascending. Rarity and character pairs (5,2), (3,1), (5,1) come out
            // descending as (5,1), (5,2), (3,1).
            if (a.key != b.key) return isASC ? a.key < b.key : b.key < a.key;
            if (a.charaId != b.charaId) return a.charaId < b.charaId;
            return a.masterId < b.masterId;
        });
    }
    std::vector<std::shared_ptr<Card>> sorted;
    sorted.reserve(rows.size());
    // The filter reads the card before its pointer is moved out; the row is empty afterwards.
    for (auto& row : rows)
        if (!Hidden(*row.card, hidden)) sorted.push_back(std::move(row.card));
    return sorted;
}

}  // namespace Page::CardTop
