/*
 * Keeps one information type in memory as an id with a name, and maps both onto a fixed record of
 * 36 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One type of information notice.
struct DTOInformationType {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOInformationType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOInformationType> {
    using R = ::DTO::DTOInformationType;
    static constexpr std::string_view NAME = "DTO.DTOInformationType";
    // The id takes 4 bytes and the name 32, so a wider name needs a new width in FIELDS and a new
    // total here.
    static constexpr std::uint32_t SIZE = 36;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 32, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOInformationType>(),
              "DTOInformationType: 36 bytes of fields back to back");
