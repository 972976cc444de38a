#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tools {

// The source of the generated turn talks, beside the master folder.
inline constexpr std::string_view SOURCE_TALK_PATTERN = "talks/turn.csv";

// Adds a turn talk table for every talk number of the main, daily and event stages that has no
// table of its own: each partner slot of a stage, each character with a card, without and with the
// synchro buff. `pattern` is a talk table with a leading column "buff" (0 or 1) choosing the rows of each.
// A content without stage or card tables gains nothing.
void AddPatternTalks(std::map<std::string, std::string>& csvTables, std::string_view pattern);

}  // namespace Tools
