/*
 * Builds a step's text from a content's description. Describe settles the condition first, then
 * fills the markers one after another in a copy, so the record stays unchanged.
 */
#include "masterdata/records/DTOChallengeContent.h"

#include <charconv>

namespace DTO {
namespace {

void ReplaceAll(std::string& text, std::string_view marker, std::string_view value) {
    // The search resumes behind the inserted value; starting at the same place would loop forever
    // on a value that contains the marker.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

}  // namespace

std::string DTOChallengeContent::Describe(const DTOChallengeSetting& step,
                                          const std::function<std::string(std::int32_t)>& charaName,
                                          std::optional<std::string_view> eventPointName) const {
    std::string condition = step.condition;
    if (showGallanNameByCondition == 1) {
        // A condition that is no character id names character 0, which no row has.
        std::int32_t charaId = 0;
        const auto [end, error] =
            std::from_chars(condition.data(), condition.data() + condition.size(), charaId);
        // The whole text must be a number. For "12a" from_chars stores 12 and stops at the "a", so
        // the id has to be set back to 0.
        if (error != std::errc{} || end != condition.data() + condition.size()) {
            charaId = 0;
        }
        condition = charaName(charaId);
    }
    std::string text = description;
    ReplaceAll(text, "[:condition:]", condition);
    if (eventPointName) {
        ReplaceAll(text, "[:pointName:]", *eventPointName);
    }
    ReplaceAll(text, "[:value:]", std::to_string(step.value));
    return text;
}

}  // namespace DTO
