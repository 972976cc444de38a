/*
 * Keeps a card's ids, traits and parameters as fifteen integers and maps them to a 60-byte record.
 * The base and maximum parameters form two groups of three, and passing the same n to BaseParam
 * and MaxParam gives the two ends of one parameter. Nothing here computes a value between them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card, a picture of one character that the player can own.
struct DTOCard {
    std::int32_t id = 0;
    std::int32_t attribute = 0;
    std::int32_t rarity = 0;
    std::int32_t seriesId = 0;
    std::int32_t charaId = 0;
    std::int32_t imageId = 0;
    std::int32_t sdTextureId = 0;
    std::int32_t skillId = 0;
    // An integer rather than a bool, because it is stored as a 4-byte column like the others.
    std::int32_t hasSpecial = 0;
    std::int32_t baseParam1 = 0;
    std::int32_t baseParam2 = 0;
    std::int32_t baseParam3 = 0;
    std::int32_t maxParam1 = 0;
    std::int32_t maxParam2 = 0;
    std::int32_t maxParam3 = 0;

    // Numbers run from 1 to this value. In MAX_PARAM_MAX the first MAX belongs to the column name
    // and the second marks the limit.
    static constexpr int BASE_PARAM_MAX = 3;
    static constexpr int MAX_PARAM_MAX = 3;

    // baseParam1 to baseParam3 by number; any other number gives 0.
    std::int32_t BaseParam(int n) const {
        // Entry order defines the numbering: swapping two pointers would still compile but would
        // change which parameter n = 1 returns.
        static constexpr std::array COLUMNS{&DTOCard::baseParam1, &DTOCard::baseParam2, &DTOCard::baseParam3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // maxParam1 to maxParam3 by number; any other number gives 0.
    std::int32_t MaxParam(int n) const {
        static constexpr std::array COLUMNS{&DTOCard::maxParam1, &DTOCard::maxParam2, &DTOCard::maxParam3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOCard&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCard> {
    using R = ::DTO::DTOCard;
    static constexpr std::string_view NAME = "DTO.DTOCard";
    static constexpr std::uint32_t SIZE = 60;
    // Each entry lies 4 bytes after the one before, so maxParam1, at position 12 counted from 0,
    // has offset 12 * 4 = 48.
    static constexpr std::array<FieldInfo<R>, 15> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("attribute", 4, &R::attribute),
        Int32Field("rarity", 8, &R::rarity),
        Int32Field("seriesId", 12, &R::seriesId),
        Int32Field("charaId", 16, &R::charaId),
        Int32Field("imageId", 20, &R::imageId),
        Int32Field("sdTextureId", 24, &R::sdTextureId),
        Int32Field("skillId", 28, &R::skillId),
        Int32Field("hasSpecial", 32, &R::hasSpecial),
        Int32Field("baseParam1", 36, &R::baseParam1),
        Int32Field("baseParam2", 40, &R::baseParam2),
        Int32Field("baseParam3", 44, &R::baseParam3),
        Int32Field("maxParam1", 48, &R::maxParam1),
        Int32Field("maxParam2", 52, &R::maxParam2),
        Int32Field("maxParam3", 56, &R::maxParam3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCard>(), "DTOCard: 60 bytes of fields back to back");
