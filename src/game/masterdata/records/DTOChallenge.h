/*
 * Holds a challenge's texts, event id and time bounds, and maps them to a 456-byte stored form,
 * checked for packing while compiling.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One challenge, a group of steps with rewards.
struct DTOChallenge {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};
    std::string description{};
    std::int32_t eventId = 0;
    // Both bounds are kept as text; nothing in this record parses or compares them as times.
    std::string startAt{};
    std::string endAt{};

    bool operator==(const DTOChallenge&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOChallenge> {
    using R = ::DTO::DTOChallenge;
    static constexpr std::string_view NAME = "DTO.DTOChallenge";
    static constexpr std::uint32_t SIZE = 456;
    // Offsets add up slot by slot: eventId at 388 takes 4 bytes, startAt runs from 392 to 423, and
    // endAt from 424 fills the record to 456.
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
        TextField("description", 132, 256, &R::description),
        Int32Field("eventId", 388, &R::eventId),
        TextField("startAt", 392, 32, &R::startAt),
        TextField("endAt", 424, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOChallenge>(),
              "DTOChallenge: 456 bytes of fields back to back");
