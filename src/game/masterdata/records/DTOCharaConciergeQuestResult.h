/*
 * Keeps the characters' lines for the result of a practice play as 224-byte records and finds the
 * one for a given character. RecordLayout describes the columns the members are filled from, and
 * the lookup then reads only those members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// One line of a character on the result of a practice play.
struct DTOCharaConciergeQuestResult {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t charaId = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};
    std::string voice{};

    // The character's line on its screen: the character's first row.
    static DTOCharaConciergeQuestResult ForChara(const std::vector<DTOCharaConciergeQuestResult>& rows,
                                                 std::int32_t charaId) {
        // The scan stops at the first row with this charaId and ignores kind, so reordering the
        // table can change which line shows. For a character without rows the record is all zero,
        // with empty serif and voice.
        return Detail::FirstRow(
            rows, [&](const DTOCharaConciergeQuestResult& row) { return row.charaId == charaId; });
    }

    bool operator==(const DTOCharaConciergeQuestResult&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeQuestResult> {
    using R = ::DTO::DTOCharaConciergeQuestResult;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeQuestResult";
    static constexpr std::uint32_t SIZE = 224;
    // voice takes 64 bytes here and 32 in DTOCharaConciergeBattleResult, so the two layouts are
    // not interchangeable: 160 + 64 = 224.
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("kind", 4, &R::kind),
        Int32Field("charaId", 8, &R::charaId),
        Int32Field("imageId", 12, &R::imageId),
        TextField("expression", 16, 16, &R::expression),
        TextField("serif", 32, 128, &R::serif),
        TextField("voice", 160, 64, &R::voice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeQuestResult>(),
              "DTOCharaConciergeQuestResult: 224 bytes of fields back to back");
