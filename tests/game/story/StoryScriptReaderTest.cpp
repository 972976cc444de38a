/*
 * Checks how a story's CSV script is turned into rows, and how single cells are split into
 * numbers, ids, paths and sound cues. Whole scripts come from fixture files and go through
 * StoryScriptReader::Read, which returns the rows or throws one error that names the place. The
 * cell parsers are called directly; there a bad cell gives an empty optional, while an empty cell
 * often stands for a default. Most tests are tables of cases, with SCOPED_TRACE naming the case
 * that failed.
 */
#include "story/StoryScriptReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "masterdata/parsers/ParseFailedException.h"
#include "story/CueInfo.h"
#include "story/StoryUtil.h"

namespace {

using Zelvin::Game::Story::StoryScriptReader;
using Zelvin::Game::Story::StoryUtil;
using Zelvin::Game::Story::Default::CueInfo;

// Opened in binary mode so that CR LF breaks and a byte order mark reach the reader unchanged. The
// check is an EXPECT because a fatal assertion cannot be used in a function that returns a value.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(STORY_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<int> Ids(const std::vector<DTO::DTODefaultStory>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row.id);
    return ids;
}

// Rows keep the order of the file, as 3, 1, 2 in the last case shows; nothing sorts them by id. A
// header without rows is a good script with an empty result, unlike an empty file, which is an
// error.
TEST(StoryScriptReader, ReadsGoodScriptsInFileOrder) {
    struct Case {
        const char* file;
        std::vector<int> ids;
        std::vector<std::string> messages;
    } cases[] = {
        {"full.csv",
         {1, 2, 3, 4, 5, 6},
         {"――入学式の朝", "よろしく[:firstName]", "どうする？", "行こう", "やめよう", "おわり"}},
        {"header_only.csv", {}, {}},
        {"reduced.csv", {1, 2}, {"hello", "world"}},
        {"crlf.csv", {1, 2}, {"a", "b"}},
        {"bom.csv", {1, 2}, {"a", "b"}},
        {"out_of_order.csv", {3, 1, 2}, {"c", "a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto rows = StoryScriptReader::Read(Fixture(c.file));
        EXPECT_EQ(Ids(rows), c.ids);
        std::vector<std::string> messages;
        for (const auto& row : rows)
            messages.push_back(row.message);
        EXPECT_EQ(messages, c.messages);
    }
}

TEST(StoryScriptReader, FullScriptFillsEveryKindOfCell) {
    const auto rows = StoryScriptReader::Read(Fixture("full.csv"));
    ASSERT_EQ(rows.size(), 6U);
    const auto& second = rows[1];
    EXPECT_EQ(second.name, "蒼真");
    EXPECT_EQ(second.chara1ActionPos, 2);
    EXPECT_EQ(second.bgEffectFront, 3);
    // Kept as the script spells it. ParseBoxEffect ignores case, so the spelling does not matter
    // when it is read.
    EXPECT_EQ(second.boxEffect, "Shake");
    // The cell really holds two backslashes, each written twice in the literal. The reader passes
    // them on and leaves the splitting to CueInfo.
    EXPECT_EQ(second.voice, "voice_01\\\\v001");
    // The row keeps the list as text. Read still checks its pieces, since a goTo cell of 1|x fails
    // the whole script.
    EXPECT_EQ(rows[2].goTo, "4|5");
    EXPECT_EQ(rows[5].zoomSpeed, 3);
    EXPECT_EQ(rows[0].bg, "partial/texture/story/bg/bg_school.png");
}

// Rows and columns count from 1, with the header as row 1. The column's name follows in brackets
// where the header has one: column 47 of a 46-column script has none. The cell is quoted whole,
// and a bad piece of it is named after that.
TEST(StoryScriptReader, BadScriptsFailWithOneTextNamingRowColumnAndCell) {
    struct Case {
        const char* file;
        std::string text;
    } cases[] = {
        {"empty.csv", R"(row 1, column 1, cell "": the script is empty)"},
        {"stray_comma.csv", R"(row 3, column 47, cell "": Vals Length Error : key = 46 vals =  47)"},
        {"repeated_id.csv", R"(row 4, column 1 (id), cell "1": id 1 repeats row 2)"},
        {"bad_zoom.csv", R"(row 3, column 3 (zoom), cell "a|1": "a" is not a number)"},
        {"bad_goto.csv", R"(row 2, column 2 (goTo), cell "1|x": "x" is not a number)"},
        {"bad_box_effect.csv",
         R"(row 3, column 3 (boxEffect), cell "blink": the box effect is none or shake)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            (void)StoryScriptReader::Read(Fixture(c.file));
            // Without this line a script that reads without an error would pass the test.
            ADD_FAILURE() << "no failure";
        } catch (const Zelvin::DTO::ParseFailedException& error) {
            EXPECT_EQ(error.what(), c.text);
        }
    }
}

TEST(StoryScriptReader, LinesAreCountedAsInTheFile) {
    // A blank line and CR LF breaks still leave the row number of the file line.
    try {
        (void)StoryScriptReader::Read("id,zoom\r\n\r\n1,\r\n2,1|q\r\n");
        ADD_FAILURE() << "no failure";
    } catch (const Zelvin::DTO::ParseFailedException& error) {
        EXPECT_STREQ(error.what(), R"(row 4, column 2 (zoom), cell "1|q": "q" is not a number)");
    }
    // Only a BOM is an empty script, not a header named "\xEF\xBB\xBF".
    EXPECT_THROW((void)StoryScriptReader::Read("\xEF\xBB\xBF"), Zelvin::DTO::ParseFailedException);
}

// Each of the three pieces has its own default, 0 for x and y but 1 for the scale. So |5| gives 0,
// 5, 1, and a single number sets x alone.
TEST(StoryScriptReader, ZoomPiecesTakeDefaultsWhenEmpty) {
    struct Case {
        const char* cell;
        float x, y, scale;
    } cases[] = {
        {"", 0, 0, 1}, {"10|-20|50", 10, -20, 50}, {"|5|", 0, 5, 1}, {"1.5", 1.5F, 0, 1}, {"||2", 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto zoom = StoryScriptReader::ParseZoom(c.cell);
        ASSERT_TRUE(zoom);
        EXPECT_FLOAT_EQ(zoom->x, c.x);
        EXPECT_FLOAT_EQ(zoom->y, c.y);
        EXPECT_FLOAT_EQ(zoom->scale, c.scale);
    }
    // The whole piece must be a number: 2x is refused, not read as 2.
    EXPECT_FALSE(StoryScriptReader::ParseZoom("a|1"));
    EXPECT_FALSE(StoryScriptReader::ParseZoom("1|2x"));
}

TEST(StoryScriptReader, ListAndNameCells) {
    // Empty pieces are dropped, so 4||5| gives 4 and 5. An empty cell is a valid empty list, while
    // 1|x gives no list at all.
    EXPECT_EQ(StoryScriptReader::ParseIdList("4||5|"), (std::vector<int>{4, 5}));
    EXPECT_EQ(StoryScriptReader::ParseIdList(""), std::vector<int>{});
    EXPECT_FALSE(StoryScriptReader::ParseIdList("1|x"));
    EXPECT_EQ(StoryScriptReader::ParseXy("12|-4"), (std::pair{12, -4}));
    EXPECT_EQ(StoryScriptReader::ParseXy("7"), (std::pair{7, 0}));
    using Zelvin::Game::Story::BoxEffectType;
    EXPECT_EQ(StoryScriptReader::ParseBoxEffect("SHAKE"), BoxEffectType::shake);
    EXPECT_EQ(StoryScriptReader::ParseBoxEffect(""), BoxEffectType::none);
    EXPECT_FALSE(StoryScriptReader::ParseBoxEffect("blink"));
}

// The path is split at the last slash. Without the extension the name ends at its first dot, so
// c.d.png becomes c. A path without a slash has an empty bundle, and one that ends in a slash has
// an empty asset.
TEST(StoryUtil, DevidePathSplitsBundleAndAsset) {
    struct Case {
        const char* path;
        bool withExtension;
        const char* bundle;
        const char* asset;
    } cases[] = {
        {"a/b/c.png", false, "a/b", "c"},
        {"partial/x/y.png", false, "partial/x", "y"},
        {"y.png", false, "", "y"},
        {"a/b/c.d.png", false, "a/b", "c"},
        {"a/b/c.png", true, "a/b", "c.png"},
        {"", false, "", ""},
        {"a/", false, "a", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Filled beforehand to prove that both results are written even when they are empty.
        std::string bundle = "stale", asset = "stale";
        StoryUtil::DevidePath(c.path, c.withExtension, bundle, asset);
        EXPECT_EQ(bundle, c.bundle);
        EXPECT_EQ(asset, c.asset);
    }
}

// Slashes and backslashes both separate, and empty pieces are dropped. Two pieces fill both fields
// and a single one goes into the second, so /se_door/ equals se_door. With no piece or three there
// is no cue.
TEST(CueInfo, SoundCells) {
    struct Case {
        const char* cell;
        std::optional<CueInfo> cue;
    } cases[] = {
        {"a", CueInfo{"", "a"}},     {"a/b", CueInfo{"a", "b"}},
        {"a//b", CueInfo{"a", "b"}}, {"a\\b", CueInfo{"a", "b"}},
        {"a/b/c", std::nullopt},     {"", std::nullopt},
        {"//", std::nullopt},        {"/se_door/", CueInfo{"", "se_door"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CueInfo::FromCell(c.cell), c.cue);
    }
}

}  // namespace
