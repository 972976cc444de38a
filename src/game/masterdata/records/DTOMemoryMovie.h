/*
 * Keeps one memory movie in memory and maps its id and three texts onto a fixed record of 132
 * bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One memory movie.
struct DTOMemoryMovie {
    std::int32_t id = 0;
    std::string title{};
    // Kept as the record's text and not turned into a time here.
    std::string startAt{};
    std::string name{};

    bool operator==(const DTOMemoryMovie&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryMovie> {
    using R = ::DTO::DTOMemoryMovie;
    static constexpr std::string_view NAME = "DTO.DTOMemoryMovie";
    // The id and title end at 68, and two texts of 32 bytes each bring the total to 132.
    static constexpr std::uint32_t SIZE = 132;
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("name", 100, 32, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryMovie>(),
              "DTOMemoryMovie: 132 bytes of fields back to back");
