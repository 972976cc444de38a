/*
 * Keeps one card story in memory, with its condition text and the id of its card, and maps it onto
 * a fixed record of 232 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card story of a character.
struct DTOMemoryStoryCharaCard {
    std::int32_t id = 0;
    std::string title{};
    std::string startAt{};
    // Takes 128 bytes here, twice the width of the field with the same name in
    // DTOMemoryMovieChara, so the two layouts are not interchangeable.
    std::string conditionText{};
    std::int32_t cardId = 0;

    bool operator==(const DTOMemoryStoryCharaCard&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryStoryCharaCard> {
    using R = ::DTO::DTOMemoryStoryCharaCard;
    static constexpr std::string_view NAME = "DTO.DTOMemoryStoryCharaCard";
    // The condition text ends at 100 + 128 = 228, and cardId takes the last 4 bytes.
    static constexpr std::uint32_t SIZE = 232;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("conditionText", 100, 128, &R::conditionText),
        Int32Field("cardId", 228, &R::cardId),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryStoryCharaCard>(),
              "DTOMemoryStoryCharaCard: 232 bytes of fields back to back");
