#pragma once

#include <string_view>

#include "app/EnumList.h"

namespace Zelvin::Game {

// Display texts of the shared enumerations; any value without a text gives the empty text.
class EnumListExtension {
public:
    // The attribute's one-letter label.
    static std::string_view ToDisplayString(EnumList::AttributeType type);
    // The attribute's colour as "#rrggbb".
    static std::string_view ToColorCode(EnumList::AttributeType type);
    // The challenge kind as the challenge master writes it in its type column.
    static std::string_view ToTypeString(EnumList::ChallengeType type);
};

}  // namespace Zelvin::Game
