#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The title of one talk of a stage.
struct DTOQuestMainTalkTitle {
    std::int32_t id = 0;
    std::int32_t talkId = 0;
    std::string title{};

    // A talk of a stage: the digits 1 (2 with the synchro buff on), the stage id in at least three
    // digits, the partner's slot and the selected character's id in at least two digits. The text
    // keys what was seen; the number names the talk table and is absent when the digits do not fit
    // a 32-bit id (no such table can exist).
    struct TalkNumber {
        std::string text;
        std::optional<std::int32_t> number;
    };
    static TalkNumber MakeTalkNumber(bool synchro, std::int32_t stageId, std::int32_t slot,
                                     std::int32_t charaId);

    bool operator==(const DTOQuestMainTalkTitle&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestMainTalkTitle> {
    using R = ::DTO::DTOQuestMainTalkTitle;
    static constexpr std::string_view NAME = "DTO.DTOQuestMainTalkTitle";
    static constexpr std::uint32_t SIZE = 520;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("talkId", 4, &R::talkId),
        TextField("title", 8, 512, &R::title),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestMainTalkTitle>(),
              "DTOQuestMainTalkTitle: 520 bytes of fields back to back");
