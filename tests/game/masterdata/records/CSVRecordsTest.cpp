#include <gtest/gtest.h>

#include <string>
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
    const auto& fields = Zelvin::DTO::RecordLayout<DTO::DTODefaultStory>::FIELDS;
    ASSERT_EQ(fields.size(), 46u);
    EXPECT_EQ(fields[0].name, "id");
    EXPECT_EQ(fields[25].name, "fontImgXy");
    EXPECT_EQ(fields[40].name, "nameBoxkImage");
    EXPECT_EQ(fields[45].name, "voice");
    const std::string header = CSVParser<DTO::DTODefaultStory>().Reverse({});
    EXPECT_EQ(header.substr(0, 40), "id,name,nameColor,message,chara1Img,char");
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
