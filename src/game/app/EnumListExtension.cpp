/*
 * Maps attributes and challenge kinds to string literals, so the returned views stay valid for the
 * whole run. The switches have no default label, which lets a compiler warn about an unhandled
 * member; the return after them serves numbers that match none.
 */
#include "app/EnumListExtension.h"

namespace Zelvin::Game {

std::string_view EnumListExtension::ToDisplayString(EnumList::AttributeType type) {
    switch (type) {
        case EnumList::AttributeType::Mentality:
            return "心";
        case EnumList::AttributeType::Beauty:
            return "美";
        case EnumList::AttributeType::Vitality:
            return "体";
    }
    return {};
}

// Holds the same three codes as Config's mental, beauty and vital colours, so change both
// together.
std::string_view EnumListExtension::ToColorCode(EnumList::AttributeType type) {
    switch (type) {
        case EnumList::AttributeType::Mentality:
            return "#ffdf5f";
        case EnumList::AttributeType::Beauty:
            return "#ff7495";
        case EnumList::AttributeType::Vitality:
            return "#7cbaff";
    }
    return {};
}

std::string_view EnumListExtension::ToTypeString(EnumList::ChallengeType type) {
    switch (type) {
        case EnumList::ChallengeType::NONE:
            return {};
        case EnumList::ChallengeType::COMMON:
            return "Common";
        case EnumList::ChallengeType::DAILY:
            return "Daily";
        case EnumList::ChallengeType::BEGINNER:
            return "Beginner";
        case EnumList::ChallengeType::LIMITED:
            return "Limited";
        case EnumList::ChallengeType::EVENT_COMMON:
            // The text is "Event", not "EventCommon"; only the daily event kind carries a suffix.
            return "Event";
        case EnumList::ChallengeType::EVENT_DAILY:
            return "EventDaily";
    }
    return {};
}

}  // namespace Zelvin::Game
