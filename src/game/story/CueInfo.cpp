/*
 * Splits a sound cell into an optional cue sheet and a cue.
 */
#include "story/CueInfo.h"

#include <vector>

namespace Zelvin::Game::Story::Default {

std::optional<CueInfo> CueInfo::FromCell(std::string_view cell, SOUND_TYPE type) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The loop runs one step past the end to close the last piece. "a//b" gives "a" and "b", "a/"
    // gives only "a", and "a/b/c" gives no sound.
    for (std::size_t i = 0; i <= cell.size(); ++i) {
        if (i == cell.size() || cell[i] == '/' || cell[i] == '\\') {
            if (i > start) pieces.push_back(cell.substr(start, i - start));
            start = i + 1;
        }
    }
    if (pieces.size() == 1) return CueInfo{{}, std::string(pieces[0]), type};
    if (pieces.size() == 2) return CueInfo{std::string(pieces[0]), std::string(pieces[1]), type};
    return std::nullopt;
}

}  // namespace Zelvin::Game::Story::Default
