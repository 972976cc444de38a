#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "masterdata/records/DTODefaultStory.h"

namespace Zelvin::Game::Story {

// Offset and scale of the characters of a row; an empty piece keeps its default.
struct StoryZoom {
    float x = 0.0F;
    float y = 0.0F;
    float scale = 1.0F;
};

enum class BoxEffectType { none = 0, shake = 1 };

// Reads a story script into its rows in file order. The table reader is lenient about cells the
// player cannot do without, so the script is checked here once: a repeated id, a zoom, goTo or
// fontImgXy piece that is no number and an unknown boxEffect fail the whole script.
class StoryScriptReader {
public:
    // Throws DTO::ParseFailedException with one text naming the file line, the column and the
    // cell: `row 7, column 23 (zoom), cell "a|1": "a" is not a number`.
    static std::vector<::DTO::DTODefaultStory> Read(std::string_view text);

    // Cell readers; none when the cell breaks its grammar.
    static std::optional<StoryZoom> ParseZoom(std::string_view cell);
    static std::optional<std::vector<int>> ParseIdList(std::string_view cell);
    // x|y of the front image; a missing piece is 0.
    static std::optional<std::pair<int, int>> ParseXy(std::string_view cell);
    // Empty is none; letter case is ignored.
    static std::optional<BoxEffectType> ParseBoxEffect(std::string_view cell);
};

}  // namespace Zelvin::Game::Story
