#pragma once

#include <vector>

enum class CardOrdrType {
    RARITY = 0,
    LEVEL = 1,
    GALLANP = 2,
    RECENT = 3,
    ATTRIBUTE_MENTAL = 4,
    ATTRIBUTE_BEAUTY = 5,
    ATTRIBUTE_VITAL = 6,
    NAME = 7,
};

enum class CardSortType { ATTRIBUTE = 0, CHARA = 1 };

// The card list's order and filters as the player last chose them. It lives on the player record
// in memory only: no JSON form, so neither a save nor a copy carries it.
struct CardSortParam {
    // One hidden group: an attribute (Mentality 1, Beauty 2, Vitality 3) or a character id. The
    // sort popup's toggle names it by these two values.
    struct Filter {
        CardSortType type = CardSortType::ATTRIBUTE;
        int id = 0;
        bool operator==(const Filter&) const = default;
    };

    CardOrdrType order = CardOrdrType::RARITY;
    std::vector<Filter> sortList;
    bool isAllSelected = true;

    bool operator==(const CardSortParam&) const = default;
};
