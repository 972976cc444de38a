/*
 * Defines a row of two integers and three texts, with the layout that places them in a 104-byte
 * record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One tutorial card entry.
struct DTOTutorialCard {
    std::int32_t id = 0;
    std::int32_t cardId = 0;
    std::string name{};
    std::string attribute{};
    // A text of 16 bytes in the record, unlike the int32 rarity of DTOTrophy, so the two cannot be
    // compared directly.
    std::string rarity{};

    bool operator==(const DTOTutorialCard&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTutorialCard> {
    using R = ::DTO::DTOTutorialCard;
    static constexpr std::string_view NAME = "DTO.DTOTutorialCard";
    // 2 * 4 + 64 + 2 * 16 = 104.
    static constexpr std::uint32_t SIZE = 104;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("cardId", 4, &R::cardId),
        TextField("name", 8, 64, &R::name),
        TextField("attribute", 72, 16, &R::attribute),
        TextField("rarity", 88, 16, &R::rarity),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTutorialCard>(),
              "DTOTutorialCard: 104 bytes of fields back to back");
