/*
 * Gives a talk title an in-memory form and a matching 520-byte record layout, joined by member
 * pointers and checked for packing at compile time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// A tutorial-quest talk title.
struct DTOQuestTutorialTalkTitle {
    std::int32_t id = 0;
    // A column of its own beside id, so the two values can differ within a row.
    std::int32_t talkId = 0;
    std::string title{};

    bool operator==(const DTOQuestTutorialTalkTitle&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestTutorialTalkTitle> {
    using R = ::DTO::DTOQuestTutorialTalkTitle;
    static constexpr std::string_view NAME = "DTO.DTOQuestTutorialTalkTitle";
    static constexpr std::uint32_t SIZE = 520;
    // Two integers fill the first 8 bytes and the title takes the remaining 512, which ends the
    // record at 520.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("talkId", 4, &R::talkId),
        TextField("title", 8, 512, &R::title),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestTutorialTalkTitle>(),
              "DTOQuestTutorialTalkTitle: 520 bytes of fields back to back");
