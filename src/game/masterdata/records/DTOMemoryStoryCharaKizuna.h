/*
 * Keeps one bond story in memory, with up to three card ids, and maps it onto a fixed record of 88
 * bytes. The card ids are separate members, as in the record, and CardId picks one of them by
 * number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One bond story of the memory list.
struct DTOMemoryStoryCharaKizuna {
    std::int32_t id = 0;
    std::int32_t nextId = 0;
    std::string title{};
    std::int32_t storyNumberSprit = 0;
    std::int32_t cardId1 = 0;
    std::int32_t cardId2 = 0;
    std::int32_t cardId3 = 0;

    // Counted from 1, so a loop over the cards includes this value. It has to grow together with
    // the list in CardId and the fields of the layout.
    static constexpr int CARD_ID_MAX = 3;

    // cardId1 to cardId3 by number; any other number gives 0.
    std::int32_t CardId(int n) const {
        // CardId(3) reads the third entry, cardId3; the order here must follow the numbers in the
        // names.
        static constexpr std::array COLUMNS{&DTOMemoryStoryCharaKizuna::cardId1,
                                            &DTOMemoryStoryCharaKizuna::cardId2,
                                            &DTOMemoryStoryCharaKizuna::cardId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOMemoryStoryCharaKizuna&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryStoryCharaKizuna> {
    using R = ::DTO::DTOMemoryStoryCharaKizuna;
    static constexpr std::string_view NAME = "DTO.DTOMemoryStoryCharaKizuna";
    // The title and the integer after it end at 76, and three card ids of 4 bytes each bring the
    // total to 88.
    static constexpr std::uint32_t SIZE = 88;
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("nextId", 4, &R::nextId),
        TextField("title", 8, 64, &R::title),
        Int32Field("storyNumberSprit", 72, &R::storyNumberSprit),
        Int32Field("cardId1", 76, &R::cardId1),
        Int32Field("cardId2", 80, &R::cardId2),
        Int32Field("cardId3", 84, &R::cardId3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryStoryCharaKizuna>(),
              "DTOMemoryStoryCharaKizuna: 88 bytes of fields back to back");
