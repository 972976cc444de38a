#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One message that can accompany a gift to a friend.
struct DTOFriendActivityGift {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::string message{};

    bool operator==(const DTOFriendActivityGift&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOFriendActivityGift> {
    using R = ::DTO::DTOFriendActivityGift;
    static constexpr std::string_view NAME = "DTO.DTOFriendActivityGift";
    static constexpr std::uint32_t SIZE = 520;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("level", 4, &R::level),
        TextField("message", 8, 512, &R::message),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOFriendActivityGift>(),
              "DTOFriendActivityGift: 520 bytes of fields back to back");
