/*
 * Keeps a chapter as integers and owned strings, and maps those members onto a 204-byte binary
 * record. The struct carries the data and the RecordLayout specialization carries the offsets, so
 * a change to a column has to be made in both.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// A tutorial-quest chapter.
struct DTOQuestTutorialChapter {
    std::int32_t id = 0;
    std::string title{};
    // The two bounds are kept as text; nothing in this struct parses them or checks their order.
    std::string startAt{};
    std::string endAt{};
    std::string background{};
    std::string buttonLogo{};
    std::int32_t openConditionBattleStageId = 0;
    std::int32_t openConditionBattleRaidLevel = 0;

    bool operator==(const DTOQuestTutorialChapter&) const = default;
};

}  // namespace DTO

// The leading :: matters: inside this specialization a bare DTO would mean Zelvin::DTO, not the
// namespace that holds the record.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestTutorialChapter> {
    using R = ::DTO::DTOQuestTutorialChapter;
    static constexpr std::string_view NAME = "DTO.DTOQuestTutorialChapter";
    static constexpr std::uint32_t SIZE = 204;
    // The title ends at 4 + 64 = 68, four 32-byte texts follow up to 68 + 4 * 32 = 196, and two
    // integers fill the rest up to 204.
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("endAt", 100, 32, &R::endAt),
        TextField("background", 132, 32, &R::background),
        TextField("buttonLogo", 164, 32, &R::buttonLogo),
        Int32Field("openConditionBattleStageId", 196, &R::openConditionBattleStageId),
        Int32Field("openConditionBattleRaidLevel", 200, &R::openConditionBattleRaidLevel),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestTutorialChapter>(),
              "DTOQuestTutorialChapter: 204 bytes of fields back to back");
