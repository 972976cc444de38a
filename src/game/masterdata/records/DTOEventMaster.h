#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One event.
struct DTOEventMaster {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t charaId = 0;
    std::int32_t prologueStoryId = 0;
    std::int32_t endingStoryId = 0;
    std::int32_t typeId = 0;
    std::string pointName{};
    std::string startAt{};
    std::string endAt{};
    std::string completionAt{};

    bool operator==(const DTOEventMaster&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventMaster> {
    using R = ::DTO::DTOEventMaster;
    static constexpr std::string_view NAME = "DTO.DTOEventMaster";
    static constexpr std::uint32_t SIZE = 212;
    static constexpr std::array<FieldInfo<R>, 10> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("charaId", 68, &R::charaId),
        Int32Field("prologueStoryId", 72, &R::prologueStoryId),
        Int32Field("endingStoryId", 76, &R::endingStoryId),
        Int32Field("typeId", 80, &R::typeId),
        TextField("pointName", 84, 32, &R::pointName),
        TextField("startAt", 116, 32, &R::startAt),
        TextField("endAt", 148, 32, &R::endAt),
        TextField("completionAt", 180, 32, &R::completionAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventMaster>(),
              "DTOEventMaster: 212 bytes of fields back to back");
