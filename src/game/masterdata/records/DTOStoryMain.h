/*
 * Stores a title with its own id and a next id, and fixes their offsets in a 72-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One main story.
struct DTOStoryMain {
    std::int32_t id = 0;
    // Held as a number, not a pointer, so following it takes a lookup elsewhere.
    std::int32_t nextId = 0;
    std::string title{};

    bool operator==(const DTOStoryMain&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOStoryMain> {
    using R = ::DTO::DTOStoryMain;
    static constexpr std::string_view NAME = "DTO.DTOStoryMain";
    static constexpr std::uint32_t SIZE = 72;
    // The title begins at 8, after both integers, and its 64 bytes reach 72.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("nextId", 4, &R::nextId),
        TextField("title", 8, 64, &R::title),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOStoryMain>(),
              "DTOStoryMain: 72 bytes of fields back to back");
