/*
 * Keeps the lines of the rehearsal result screens as 192-byte records and picks one by screen kind
 * and character. The lookup scans the rows it is given and returns a record by value, so the
 * result does not depend on the rows staying alive.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// One line on a rehearsal result screen.
struct DTOCharaConciergeBattleResult {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t charaId = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};
    std::string voice{};

    // The line of a rehearsal result screen: the first row with the screen's kind and the character.
    static DTOCharaConciergeBattleResult For(const std::vector<DTOCharaConciergeBattleResult>& rows,
                                             std::int32_t kind, std::int32_t charaId) {
        // Both keys must match, and table order settles duplicates: with rows (kind 1, charaId 5),
        // (2, 5) and (2, 5), a call for kind 2 and charaId 5 gives the second row. Without a match
        // the record is all zero.
        return Detail::FirstRow(rows, [&](const DTOCharaConciergeBattleResult& row) {
            return row.kind == kind && row.charaId == charaId;
        });
    }

    bool operator==(const DTOCharaConciergeBattleResult&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeBattleResult> {
    using R = ::DTO::DTOCharaConciergeBattleResult;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeBattleResult";
    static constexpr std::uint32_t SIZE = 192;
    // The last column ends at 160 + 32 = 192, so widening voice means raising SIZE by the same
    // amount.
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("kind", 4, &R::kind),
        Int32Field("charaId", 8, &R::charaId),
        Int32Field("imageId", 12, &R::imageId),
        TextField("expression", 16, 16, &R::expression),
        TextField("serif", 32, 128, &R::serif),
        TextField("voice", 160, 32, &R::voice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeBattleResult>(),
              "DTOCharaConciergeBattleResult: 192 bytes of fields back to back");
