#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One introduction step of the first-run tutorial.
struct DTOTutorialIntroduction {
    std::int32_t id = 0;
    std::int32_t prevId = 0;
    std::string description{};
    std::string hook{};

    // The completed tutorial step for the player's introduction flags: the id of the last row of
    // the leading run of rows, in file order, whose bit id - 1 is set; 0 when the first row's bit is
    // not. A row whose id has no bit (outside 1 to 32) ends the run.
    static std::int32_t CompleteStep(const std::vector<DTOTutorialIntroduction>& rows, std::int32_t flags);

    bool operator==(const DTOTutorialIntroduction&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTutorialIntroduction> {
    using R = ::DTO::DTOTutorialIntroduction;
    static constexpr std::string_view NAME = "DTO.DTOTutorialIntroduction";
    static constexpr std::uint32_t SIZE = 168;
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("prevId", 4, &R::prevId),
        TextField("description", 8, 128, &R::description),
        TextField("hook", 136, 32, &R::hook),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTutorialIntroduction>(),
              "DTOTutorialIntroduction: 168 bytes of fields back to back");
