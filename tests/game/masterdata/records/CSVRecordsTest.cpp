#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RecordBytes.h"
#include "masterdata/parsers/CSVParser.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTODefaultStory.h"

namespace {

using Zelvin::DTO::CSVParser;
using Zelvin::DTO::ParseFailedException;

TEST(DTODefaultStory, ScriptRowsComeInScriptOrder) {
    const std::string script =
        "id,name,message,chara1Img,chara1Action,select,goTo,zoomSpeed,voice\r\n"
        "1,ヒロイン,こんにちは。,p1_1_a,2,,,0,v001\r\n"
        "3,,「……」,,0,はい/いいえ,5/6,12,\r\n";
    const auto rows = CSVParser<DTO::DTODefaultStory>().Parse(script);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DTO::DTODefaultStory{.id = 1,
                                             .name = "ヒロイン",
                                             .message = "こんにちは。",
                                             .chara1Img = "p1_1_a",
                                             .chara1Action = 2,
                                             .voice = "v001"}));
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_EQ(rows[1].select, "はい/いいえ");
    EXPECT_EQ(rows[1].goTo, "5/6");
    EXPECT_EQ(rows[1].zoomSpeed, 12);
    EXPECT_EQ(rows[1].bgm, "");  // not among the columns
}

TEST(DTODefaultStory, AMessageWithACommaFailsTheWholeScript) {
    const std::string script = "id,name,message\n1,a,ok\n2,b,well, no\n3,c,fine\n";
    try {
        CSVParser<DTO::DTODefaultStory>().Parse(script);
        FAIL() << "the script parsed";
    } catch (const ParseFailedException& error) {
        EXPECT_STREQ(error.what(), "Vals Length Error : key = 3 vals =  4");
    }
}

TEST(DTODefaultStory, HasItsFortySixColumnsInScriptOrder) {
    using Zelvin::DTO::FieldType;
    constexpr FieldType I = FieldType::Int32;
    constexpr FieldType T = FieldType::Text;
    const std::vector<std::pair<std::string_view, FieldType>> columns{
        {"id", I},
        {"name", T},
        {"nameColor", T},
        {"message", T},
        {"chara1Img", T},
        {"chara1Action", I},
        {"chara1Show", I},
        {"chara1ActionPos", I},
        {"chara2Img", T},
        {"chara2Action", I},
        {"chara2Show", I},
        {"chara2ActionPos", I},
        {"chara3Img", T},
        {"chara3Action", I},
        {"chara3Show", I},
        {"chara3ActionPos", I},
        {"bg", T},
        {"bgFilter", I},
        {"bgEffect", I},
        {"bgEffectFront", I},
        {"bgEffectBack", I},
        {"bgShow", T},
        {"zoom", T},
        {"frontImg", T},
        {"frontImgShow", I},
        {"fontImgXy", T},
        {"se", T},
        {"select", T},
        {"goTo", T},
        {"selectRewardId", T},
        {"boxEffect", T},
        {"chara4Img", T},
        {"chara4Action", I},
        {"chara4Show", I},
        {"chara4ActionPos", I},
        {"chara5Img", T},
        {"chara5Action", I},
        {"chara5Show", I},
        {"chara5ActionPos", I},
        {"boxImage", T},
        {"nameBoxkImage", T},
        {"zoomStart", T},
        {"zoomEnd", T},
        {"zoomSpeed", I},
        {"bgm", T},
        {"voice", T},
    };
    const auto& fields = Zelvin::DTO::RecordLayout<DTO::DTODefaultStory>::FIELDS;
    ASSERT_EQ(fields.size(), columns.size());
    std::string header;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(fields[i].name, columns[i].first) << "column " << i + 1;
        EXPECT_EQ(fields[i].type, columns[i].second) << columns[i].first;
        header += (i > 0 ? "," : "") + std::string(columns[i].first);
    }
    EXPECT_EQ(CSVParser<DTO::DTODefaultStory>().Reverse({}), header);
}

TEST(DTODefaultStory, ReverseThenParseGivesTheRowsBack) {
    const std::vector<DTO::DTODefaultStory> rows{
        {.id = 1, .name = "n", .chara3Show = -1, .bgEffectBack = 4, .zoomEnd = "1.5", .voice = "v"},
        {.id = 2}};
    CSVParser<DTO::DTODefaultStory> parser;
    EXPECT_EQ(parser.Parse(parser.Reverse(rows)), rows);
}

TEST(DTOChara, BuiltInCharacterTableReadsAsText) {
    const std::string table =
        "id,name,nickName,teamId,kana,roma,birthday,blood,levelUpperLimit,description\n"
        "12,名前 一,一,2,なまえ はじめ,Hajime,4月1日,A,50,紹介\\n文\n";
    const auto rows = CSVParser<DTO::DTOChara>().Parse(table);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (DTO::DTOChara{.id = 12,
                                      .name = "名前 一",
                                      .nickName = "一",
                                      .teamId = 2,
                                      .kana = "なまえ はじめ",
                                      .roma = "Hajime",
                                      .birthday = "4月1日",
                                      .blood = "A",
                                      .levelUpperLimit = 50,
                                      .description = "紹介\\n文"}));
}

}  // namespace
