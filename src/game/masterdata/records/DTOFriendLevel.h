#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One friendship level.
struct DTOFriendLevel {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t totalExperience = 0;

    bool operator==(const DTOFriendLevel&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOFriendLevel> {
    using R = ::DTO::DTOFriendLevel;
    static constexpr std::string_view NAME = "DTO.DTOFriendLevel";
    static constexpr std::uint32_t SIZE = 72;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("totalExperience", 68, &R::totalExperience),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOFriendLevel>(),
              "DTOFriendLevel: 72 bytes of fields back to back");
