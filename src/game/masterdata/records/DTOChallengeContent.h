#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/DTOChallengeSetting.h"

namespace DTO {

// One task that steps of challenges count, with its texts and its link.
struct DTOChallengeContent {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};
    std::string howto{};
    std::int32_t charaId = 0;
    std::string transition{};
    std::string categoryText{};
    std::string categoryColor{};
    std::int32_t notCollect = 0;
    std::int32_t showGallanNameByCondition = 0;

    // The text of one of the content's steps: "[:condition:]" becomes the step's condition (with
    // showGallanNameByCondition 1, the name of the character whose id it holds), "[:value:]" the
    // step's value, and "[:pointName:]" the event's point name when the challenge has an event
    // (otherwise it stays as written). Every occurrence is replaced.
    std::string Describe(const DTOChallengeSetting& step,
                         const std::function<std::string(std::int32_t)>& charaName,
                         std::optional<std::string_view> eventPointName) const;

    bool operator==(const DTOChallengeContent&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOChallengeContent> {
    using R = ::DTO::DTOChallengeContent;
    static constexpr std::string_view NAME = "DTO.DTOChallengeContent";
    static constexpr std::uint32_t SIZE = 704;
    static constexpr std::array<FieldInfo<R>, 10> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("description", 68, 256, &R::description),
        TextField("howto", 324, 256, &R::howto),
        Int32Field("charaId", 580, &R::charaId),
        TextField("transition", 584, 64, &R::transition),
        TextField("categoryText", 648, 32, &R::categoryText),
        TextField("categoryColor", 680, 16, &R::categoryColor),
        Int32Field("notCollect", 696, &R::notCollect),
        Int32Field("showGallanNameByCondition", 700, &R::showGallanNameByCondition),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOChallengeContent>(),
              "DTOChallengeContent: 704 bytes of fields back to back");
