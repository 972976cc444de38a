/*
 * Keeps the characters' lines for the memory top as 160-byte records and finds the one for a given
 * character. The lookup works on the rows passed in and returns a record by value, with no state
 * of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// One line of a character on the memory top.
struct DTOCharaConciergeMemory {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t charaId = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};

    // The character's line on its screen: the character's first row.
    static DTOCharaConciergeMemory ForChara(const std::vector<DTOCharaConciergeMemory>& rows,
                                            std::int32_t charaId) {
        // Only charaId is compared, so kind plays no part: if a character has rows of kind 1 and
        // kind 2, the one earlier in the table is returned. A character without rows gets the
        // all-zero record.
        return Detail::FirstRow(rows,
                                [&](const DTOCharaConciergeMemory& row) { return row.charaId == charaId; });
    }

    bool operator==(const DTOCharaConciergeMemory&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeMemory> {
    using R = ::DTO::DTOCharaConciergeMemory;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeMemory";
    static constexpr std::uint32_t SIZE = 160;
    // The offsets must stay contiguous: serif starts at 16 + 16 = 32 and ends at 32 + 128 = 160.
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("kind", 4, &R::kind),
        Int32Field("charaId", 8, &R::charaId),
        Int32Field("imageId", 12, &R::imageId),
        TextField("expression", 16, 16, &R::expression),
        TextField("serif", 32, 128, &R::serif),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeMemory>(),
              "DTOCharaConciergeMemory: 160 bytes of fields back to back");
