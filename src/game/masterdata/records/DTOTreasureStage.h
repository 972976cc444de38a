/*
 * Defines a row that mixes integers and texts, with the layout that gives each text a fixed width
 * in the 428-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One patrol stage the player can choose.
struct DTOTreasureStage {
    std::int32_t id = 0;
    std::int32_t typeId = 0;
    std::string name{};
    std::string description{};
    std::int32_t time = 0;
    std::string bg{};
    // Kept as text, like endAt, so operator== compares the characters and two spellings of one
    // moment count as different.
    std::string startAt{};
    std::string endAt{};

    bool operator==(const DTOTreasureStage&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureStage> {
    using R = ::DTO::DTOTreasureStage;
    static constexpr std::string_view NAME = "DTO.DTOTreasureStage";
    // Three integers take 12 bytes and the texts 64 + 256 + 3 * 32 = 416, which makes 428.
    static constexpr std::uint32_t SIZE = 428;
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("typeId", 4, &R::typeId),
        TextField("name", 8, 64, &R::name),
        TextField("description", 72, 256, &R::description),
        Int32Field("time", 328, &R::time),
        TextField("bg", 332, 32, &R::bg),
        TextField("startAt", 364, 32, &R::startAt),
        TextField("endAt", 396, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureStage>(),
              "DTOTreasureStage: 428 bytes of fields back to back");
