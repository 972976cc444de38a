/*
 * Holds one row of three columns and describes, column by column, where each one sits in its
 * 324-byte binary form.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One frame of the patrol report.
struct DTOTreasureFrame {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};

    bool operator==(const DTOTreasureFrame&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureFrame> {
    using R = ::DTO::DTOTreasureFrame;
    static constexpr std::string_view NAME = "DTO.DTOTreasureFrame";
    static constexpr std::uint32_t SIZE = 324;
    // Each text starts where the column before it ends: name fills bytes 4 to 67, so description
    // begins at 68 and runs up to 324.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("description", 68, 256, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureFrame>(),
              "DTOTreasureFrame: 324 bytes of fields back to back");
