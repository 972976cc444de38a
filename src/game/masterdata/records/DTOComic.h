/*
 * Holds one comic of the patrol with up to ten characters and maps it to a 372-byte record. The
 * characters lie in ten separate numbered members, as in the record's columns, and CharaId lets
 * callers reach them by number instead of by name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One comic of the patrol.
struct DTOComic {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};
    std::int32_t storyId = 0;
    std::int32_t sort = 0;
    // A slot left at 0 reads the same through CharaId as a number out of range.
    std::int32_t charaId1 = 0;
    std::int32_t charaId2 = 0;
    std::int32_t charaId3 = 0;
    std::int32_t charaId4 = 0;
    std::int32_t charaId5 = 0;
    std::int32_t charaId6 = 0;
    std::int32_t charaId7 = 0;
    std::int32_t charaId8 = 0;
    std::int32_t charaId9 = 0;
    std::int32_t charaId10 = 0;

    // The last valid number for CharaId, so a loop runs from 1 up to and including it. It must
    // change together with COLUMNS.
    static constexpr int CHARA_ID_MAX = 10;

    // charaId1 to charaId10 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        // Position decides the number, so the members must be listed in ascending order.
        static constexpr std::array COLUMNS{&DTOComic::charaId1, &DTOComic::charaId2, &DTOComic::charaId3,
                                            &DTOComic::charaId4, &DTOComic::charaId5, &DTOComic::charaId6,
                                            &DTOComic::charaId7, &DTOComic::charaId8, &DTOComic::charaId9,
                                            &DTOComic::charaId10};
        // The 1 is the number of the first entry: n = 3 reads COLUMNS[2], which is charaId3, while
        // 0 and 11 fall outside.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOComic&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOComic> {
    using R = ::DTO::DTOComic;
    static constexpr std::string_view NAME = "DTO.DTOComic";
    static constexpr std::uint32_t SIZE = 372;
    // charaIdN lies at 332 + 4 * (N - 1), so charaId10 is at 368 and ends the record at 372.
    static constexpr std::array<FieldInfo<R>, 15> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("description", 68, 256, &R::description),
        Int32Field("storyId", 324, &R::storyId),
        Int32Field("sort", 328, &R::sort),
        Int32Field("charaId1", 332, &R::charaId1),
        Int32Field("charaId2", 336, &R::charaId2),
        Int32Field("charaId3", 340, &R::charaId3),
        Int32Field("charaId4", 344, &R::charaId4),
        Int32Field("charaId5", 348, &R::charaId5),
        Int32Field("charaId6", 352, &R::charaId6),
        Int32Field("charaId7", 356, &R::charaId7),
        Int32Field("charaId8", 360, &R::charaId8),
        Int32Field("charaId9", 364, &R::charaId9),
        Int32Field("charaId10", 368, &R::charaId10),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOComic>(), "DTOComic: 372 bytes of fields back to back");
