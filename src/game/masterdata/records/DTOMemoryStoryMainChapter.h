/*
 * Keeps one main story chapter in memory, with the texts for its list entry, and maps it onto a
 * fixed record of 168 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One main story chapter of the memory list.
struct DTOMemoryStoryMainChapter {
    std::int32_t id = 0;
    // A second number beside the row's id; DTOMemoryStoryMainMain has a member of the same name.
    std::int32_t chapterId = 0;
    std::string title{};
    std::string startAt{};
    std::string bg{};
    std::string btnLogo{};

    bool operator==(const DTOMemoryStoryMainChapter&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryStoryMainChapter> {
    using R = ::DTO::DTOMemoryStoryMainChapter;
    static constexpr std::string_view NAME = "DTO.DTOMemoryStoryMainChapter";
    // Two integers take 8 bytes, the title 64 and the three texts after it 32 each: 8 + 64 + 96 =
    // 168.
    static constexpr std::uint32_t SIZE = 168;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("chapterId", 4, &R::chapterId),
        TextField("title", 8, 64, &R::title),
        TextField("startAt", 72, 32, &R::startAt),
        TextField("bg", 104, 32, &R::bg),
        TextField("btnLogo", 136, 32, &R::btnLogo),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryStoryMainChapter>(),
              "DTOMemoryStoryMainChapter: 168 bytes of fields back to back");
