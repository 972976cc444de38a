/*
 * Prints the parts of a talk as one run of digits, then reads that text back to see whether it is
 * also a valid 32-bit number.
 */
#include "masterdata/records/DTOQuestMainTalkTitle.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace DTO {

DTOQuestMainTalkTitle::TalkNumber DTOQuestMainTalkTitle::MakeTalkNumber(bool synchro, std::int32_t stageId,
                                                                        std::int32_t slot,
                                                                        std::int32_t charaId) {
    // Three 32-bit integers take at most 11 characters apiece with a sign, plus the leading digit:
    // 34 characters, so 64 never truncates and the returned length is the real text length.
    char buffer[64];
    // The widths are minimums: no synchro, stage 5, slot 1 and character 3 give 1, 005, 1, 03, so
    // "1005103", while stage 1234 keeps its four digits.
    const int length =
        std::snprintf(buffer, sizeof buffer, "%d%03d%d%02d", synchro ? 2 : 1, stageId, slot, charaId);
    TalkNumber talk{std::string(buffer, static_cast<std::size_t>(length)), std::nullopt};
    // Parsed in 64 bits so that a value just past the 32-bit range is still read and can be
    // rejected below: "2150000110" parses but exceeds 2147483647, which leaves the number absent.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(talk.text.data(), talk.text.data() + talk.text.size(), number);
    // The end check demands that the whole text was consumed; a negative part puts a minus sign
    // among the digits, parsing stops there and only the text is returned.
    if (error == std::errc{} && end == talk.text.data() + talk.text.size() &&
        number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
        talk.number = static_cast<std::int32_t>(number);
    }
    return talk;
}

}  // namespace DTO
