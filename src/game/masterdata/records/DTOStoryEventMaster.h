/*
 * Keeps an episode together with its previous id, its character and one condition, and maps them
 * onto a 100-byte record. The condition is stored as a type and a value; evaluating it is left to
 * the code that uses the row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One episode of an event's story.
struct DTOStoryEventMaster {
    std::int32_t id = 0;
    std::int32_t previousId = 0;
    std::int32_t charaId = 0;
    // Text despite its name, so "1" and "01" are different values when rows are compared.
    std::string storyNumber{};
    std::string name{};
    std::int32_t conditionTypeId = 0;
    std::int32_t conditionValue = 0;

    bool operator==(const DTOStoryEventMaster&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOStoryEventMaster> {
    using R = ::DTO::DTOStoryEventMaster;
    static constexpr std::string_view NAME = "DTO.DTOStoryEventMaster";
    static constexpr std::uint32_t SIZE = 100;
    // Three integers fill 12 bytes, storyNumber ends at 12 + 16 = 28 and name at 28 + 64 = 92,
    // leaving 8 bytes for the condition.
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("previousId", 4, &R::previousId),
        Int32Field("charaId", 8, &R::charaId),
        TextField("storyNumber", 12, 16, &R::storyNumber),
        TextField("name", 28, 64, &R::name),
        Int32Field("conditionTypeId", 92, &R::conditionTypeId),
        Int32Field("conditionValue", 96, &R::conditionValue),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOStoryEventMaster>(),
              "DTOStoryEventMaster: 100 bytes of fields back to back");
