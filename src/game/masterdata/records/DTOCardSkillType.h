/*
 * Holds an id with two texts and maps them to a 580-byte stored form, checked for packing while
 * compiling.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of card skill.
struct DTOCardSkillType {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};

    bool operator==(const DTOCardSkillType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardSkillType> {
    using R = ::DTO::DTOCardSkillType;
    static constexpr std::string_view NAME = "DTO.DTOCardSkillType";
    static constexpr std::uint32_t SIZE = 580;
    // Each text has a fixed slot: name fills bytes 4 to 67, description starts at 68, and 68 + 512
    // gives SIZE.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("description", 68, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardSkillType>(),
              "DTOCardSkillType: 580 bytes of fields back to back");
