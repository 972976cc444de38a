/*
 * Keeps one main story in memory, with its chapter, a next id and a single asset entry, and maps
 * it onto a fixed record of 88 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One main story of the memory list.
struct DTOMemoryStoryMainMain {
    std::int32_t id = 0;
    std::int32_t chapterId = 0;
    // Stands third in the record, before the title, so the title starts at 12 and not at 8 as in
    // DTOMemoryStoryMainChapter.
    std::int32_t nextId = 0;
    std::string title{};
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;

    bool operator==(const DTOMemoryStoryMainMain&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryStoryMainMain> {
    using R = ::DTO::DTOMemoryStoryMainMain;
    static constexpr std::string_view NAME = "DTO.DTOMemoryStoryMainMain";
    // The title ends at 12 + 64 = 76, and the three asset integers add 12 bytes.
    static constexpr std::uint32_t SIZE = 88;
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("chapterId", 4, &R::chapterId),
        Int32Field("nextId", 8, &R::nextId),
        TextField("title", 12, 64, &R::title),
        Int32Field("assetId", 76, &R::assetId),
        Int32Field("referenceId", 80, &R::referenceId),
        Int32Field("assetNumber", 84, &R::assetNumber),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryStoryMainMain>(),
              "DTOMemoryStoryMainMain: 88 bytes of fields back to back");
