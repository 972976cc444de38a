/*
 * Converts quest types to and from their member names through one table, searched from the front
 * in both directions, so the two conversions cannot disagree.
 */
#include "app/EnumList.h"

#include <array>
#include <utility>

namespace Zelvin::Game {

namespace {

using QuestType = EnumList::QuestType;

// A new QuestType member needs a row here and the array size raised; without the row, both lookups
// treat it as unknown.
constexpr std::array<std::pair<std::string_view, QuestType>, 8> QUEST_TYPE_NAMES{{
    {"NONE", QuestType::NONE},
    {"MAIN", QuestType::MAIN},
    {"DAILY", QuestType::DAILY},
    {"TUTORIAL", QuestType::TUTORIAL},
    {"EVENT", QuestType::EVENT},
    {"REHEARSAL_MAIN", QuestType::REHEARSAL_MAIN},
    {"REHEARSAL_EVENT", QuestType::REHEARSAL_EVENT},
    {"BIRTHDAY_EVENT", QuestType::BIRTHDAY_EVENT},
}};

}  // namespace

std::optional<EnumList::QuestType> EnumList::QuestTypeFromName(std::string_view name) {
    for (const auto& [text, type] : QUEST_TYPE_NAMES) {
        if (text == name) return type;
    }
    return std::nullopt;
}

std::string_view EnumList::QuestTypeName(QuestType type) {
    for (const auto& [text, value] : QUEST_TYPE_NAMES) {
        if (value == type) return text;
    }
    return {};
}

}  // namespace Zelvin::Game
