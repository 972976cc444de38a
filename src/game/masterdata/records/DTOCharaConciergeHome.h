#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Time/DateTime.h"
#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/DTOCharaConciergeHomeType.h"

namespace DTO {

// One line of a character on the home screen.
struct DTOCharaConciergeHome {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t time = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};
    std::string voice{};

    // The time band of a line by the hour of the server clock: 1 from 5 to 10 o'clock, 2 from 11
    // to 13, 3 from 14 to 16, 4 from 18 to 20, 5 from 21 to 4 o'clock. The 17 o'clock hour has no
    // band (0), so that only the lines for any time qualify then.
    static std::int32_t TimeBandOf(int hour);

    struct Request {
        Engine::DateTime serverNow;
        bool first = false;        // the home screen has just opened
        bool inTutorial = false;   // only the tutorial's line (id 10) may show
        std::int32_t shownId = 0;  // the line on screen now, never drawn again at once
    };
    // Draws the next home line of a character from its rows and the line sets, through the
    // engine's random source; the all-zero row when no line qualifies (the screen keeps its line).
    static DTOCharaConciergeHome Choose(const std::vector<DTOCharaConciergeHome>& rows,
                                        const std::vector<DTOCharaConciergeHomeType>& sets,
                                        const Request& request);

    bool operator==(const DTOCharaConciergeHome&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeHome> {
    using R = ::DTO::DTOCharaConciergeHome;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeHome";
    static constexpr std::uint32_t SIZE = 608;
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("type", 4, &R::type),
        Int32Field("time", 8, &R::time),
        Int32Field("imageId", 12, &R::imageId),
        TextField("expression", 16, 16, &R::expression),
        TextField("serif", 32, 512, &R::serif),
        TextField("voice", 544, 64, &R::voice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeHome>(),
              "DTOCharaConciergeHome: 608 bytes of fields back to back");
