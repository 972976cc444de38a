/*
 * Turns CSV tables into the binary records and built-in files of the game's master data, and
 * checks both the accepted result and the wording of refusals. Two sets of input are used:
 * SmallWorld, a minimal set in memory that a case spoils in one place, and the dev world read from
 * the content folder. BuildMasterContent converts and checks the tables it is given; whether all
 * needed tables or product rows are present is asked afterwards, on its result, by separate
 * checks. Built tables are read back with the client's own parsers.
 */
#include "content/MasterTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Base/Debug.h"
#include "content/ContentBuilder.h"
#include "masterdata/accessors/GachaStepMasterAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkMasterAccessor.h"
#include "masterdata/parsers/BinaryParser.h"
#include "masterdata/parsers/CSVParser.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardRarity.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOPoint.h"

namespace {

namespace fs = std::filesystem;
using Tools::BuildMasterContent;
using Tools::ContentError;
using Bytes = std::vector<std::uint8_t>;

const std::string CHARA_HEADER =
    "id,name,nickName,teamId,kana,roma,birthday,blood,levelUpperLimit,description";
// These are 15 columns, and the built card record has 60 bytes, four for each.
const std::string CARD_HEADER =
    "id,attribute,rarity,seriesId,charaId,imageId,sdTextureId,skillId,hasSpecial,baseParam1,baseParam2,"
    "baseParam3,"
    "maxParam1,maxParam2,maxParam3";

// A small valid world: one team, one character, one card and what the card names.
std::map<std::string, std::string> SmallWorld() {
    // Returned by value, so a test can spoil its copy freely. The ids hang together: card 1001
    // points to character 1 and series 1, so removing or renumbering a row can break another
    // table.
    return {
        {"team", "id,name\n1,星の寮\n"},
        {"chara", CHARA_HEADER + "\n1,一条 蒼真,蒼真,1,いちじょう,Soma,4月2日,A,50,紹介\n"},
        {"attribute", "id,name\n1,メンタル\n"},
        {"card/series", "id,name\n1,入学式の日\n"},
        {"card/rarity", "id,name,maxLevel,battleRarityPoint\n1,ノーマル,30,1\n"},
        {"card/skill",
         "id,name,skillMotionId,skillTypeId,description,attribute1,rarity1,number1,rate1,attribute2,rarity2,"
         "number2,"
         "rate2,attribute3,rarity3,number3,rate3\n1,ときめき,1,1,説明,1,1,5,30.5,0,0,0,0,0,0,0,0\n"},
        {"card", CARD_HEADER + "\n1001,1,1,1,1,1,1,1,0,10,20,30,100,200,300\n"},
    };
}

// Hands back the message of a build that is expected to fail, having checked that the code is
// BadMasterTable.
std::string FailureOf(const std::map<std::string, std::string>& csv,
                      const std::map<std::string, Bytes>& bytes = {}) {
    auto built = BuildMasterContent(csv, bytes);
    if (built.Ok()) {
        // An unexpected success is recorded and answered with an empty string, since there is no
        // error to read; the caller's comparison then fails as well.
        ADD_FAILURE() << "the tables built";
        return {};
    }
    EXPECT_EQ(built.GetError().Code<ContentError>(), ContentError::BadMasterTable);
    return built.GetError().message;
}

TEST(MasterTables, ASmallWorldBuildsWithItsBuiltInCharacterTable) {
    auto built = BuildMasterContent(SmallWorld(), {});
    ASSERT_TRUE(built.Ok()) << built.GetError().message;
    const auto& card = built.Value().tables.at("card");
    // One card row gives one record of 60 bytes, so the binary table has no header in front of it.
    ASSERT_EQ(card.size(), 60u);
    const auto cards = Zelvin::DTO::BinaryParser<DTO::DTOCard>().Parse(card);
    // The first and last number groups are checked, which would show a shift between the columns
    // and the record's fields.
    EXPECT_EQ(cards.at(0).baseParam1, 10);
    EXPECT_EQ(cards.at(0).maxParam3, 300);
    // The character table is also delivered as CSV text, which is why it goes through the CSV
    // parser here and not the binary one.
    const Bytes& text = built.Value().builtIns.at("master/chara.csv");
    const auto charas = Zelvin::DTO::CSVParser<DTO::DTOChara>().Parse(std::string(text.begin(), text.end()));
    ASSERT_EQ(charas.size(), 1u);
    EXPECT_EQ(charas[0].name, "一条 蒼真");
    EXPECT_EQ(charas[0].levelUpperLimit, 50);
}

TEST(MasterTables, BadTablesAreRefusedNamingTableLineAndColumn) {
    struct Case {
        const char* name;
        std::string key;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{
        {"repeated key", "team", "id,name\n1,星の寮\n\n1,月の寮\n",
         "master table team, line 4, column id: id 1 is already the id of line 2"},
        {"too few values", "team", "id,name\n1,星の寮\n2\n",
         "master table team, line 3: 1 values for 2 columns"},
        {"a comma in a text", "team", "id,name\n1,星の寮\n2,月の寮,別館\n",
         "master table team, line 3: 3 values for 2 columns"},
        {"text too wide", "chara",
         CHARA_HEADER + "\n1,一条 蒼真,蒼真,1,いちじょう,Soma,4月2日,ABCDEFGHIJKLMNOP,50,紹介\n",
         "master table chara, line 2, column blood: a text of 16 bytes is too wide for its 16-byte field"},
        {"card of a missing character", "card", CARD_HEADER + "\n1001,1,1,1,7,1,1,1,0,10,20,30,100,200,300\n",
         "master table card, line 2, column charaId: 7 is no id of table chara"},
        {"card of a missing series", "card", CARD_HEADER + "\n1001,1,1,9,1,1,1,1,0,10,20,30,100,200,300\n",
         "master table card, line 2, column seriesId: 9 is no id of table card/series"},
        {"not a number", "team", "id,name\nx,星の寮\n", "master table team, line 2, column id: \"x\" is not"},
        {"number out of range", "card/rarity",
         "id,name,maxLevel,battleRarityPoint\n1,ノーマル,2147483648,1\n",
         "master table card/rarity, line 2, column maxLevel:"},
        {"column the record lacks", "team", "id,name,color\n1,星の寮,赤\n",
         "master table team, line 1, column color: no such column in DTO.DTOTeam"},
        {"header without a column", "team", "id\n1\n",
         "master table team, line 1, column name: the header lacks this column of DTO.DTOTeam"},
        {"unknown table", "cards", "id\n1\n", "master table cards: the client loads no table under this key"},
        {"numbered by a missing character", "chara/love/5",
         "id,chapter,no,level,storyId,title,assetId,referenceId,assetNumber,imageId,expression,serif,startAt,"
         "background\n1,1,1,1,1,t,0,0,0,1,e,s,,\n",
         "master table chara/love/5: 5 is no id of table chara"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = SmallWorld();
        // Replaces a table of the small world or adds a new one, as with "cards" and
        // "chara/love/5". For the latter the number in the key itself must be a character id, and
        // only 1 exists.
        world[c.key] = c.text;
        // Compares just the beginning, because some expected texts stop before the detail that
        // follows, such as the one ending in "is not".
        EXPECT_EQ(FailureOf(world).substr(0, c.message.size()), c.message);
    }
}

TEST(MasterTables, ReadyTablesMustHoldWholeRecords) {
    // Tables may also be handed over as finished bytes. Then the size must be a multiple of the
    // record size, and 12 leaves 4 bytes over after one 8-byte record.
    EXPECT_EQ(FailureOf(SmallWorld(), {{"card/level", Bytes(12, 0)}}),
              "master table card/level: 12 bytes is not a whole number of 8-byte DTO.DTOCardLevel records");
    // SmallWorld already has team as CSV, and a key may come from only one of the two inputs.
    EXPECT_EQ(FailureOf(SmallWorld(), {{"team", Bytes(68, 0)}}),
              "master table team: given both as CSV and as bytes");
    // 16 bytes pass the size check as two records, so finished bytes must go through the check for
    // repeated ids as well.
    auto built = BuildMasterContent(SmallWorld(), {{"card/level", Bytes(16, 0)}});
    EXPECT_FALSE(built.Ok());  // two rows with id 0 repeat a key
}

TEST(MasterTables, StoryScriptsReadAsTheStoryPlayerReadsThem) {
    EXPECT_TRUE(Tools::CheckStoryScript("main/1", "id,name,message\n1,蒼真,こんにちは\n").Ok());
    struct Case {
        const char* text;
        const char* message;
    };
    // A misspelt column is reported with its line and name, whereas a row with four values for
    // three columns is reported with the parser's own text.
    for (const Case& c : std::vector<Case>{
             {"id,name,mesage\n1,a,b\n", "story script main/1, line 1, column mesage: no such script column"},
             {"id,name,message\n1,a,b,c\n", "story script main/1: Vals Length Error"},
             {"", "story script main/1: the script is empty"},
         }) {
        // The script's key is passed only so that messages can name it; the text is given directly
        // and no file is read.
        const auto checked = Tools::CheckStoryScript("main/1", c.text);
        ASSERT_FALSE(checked.Ok()) << c.text;
        EXPECT_EQ(checked.GetError().message.substr(0, std::string(c.message).size()), c.message);
    }
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The dev world under content/master, as the content build reads it.
std::map<std::string, std::string> DevWorldSources() {
    // The path below the folder, without its extension, becomes the table key, so
    // master/card/series.csv turns into card/series. Other file types are skipped, and a missing
    // folder makes the iterator throw.
    std::map<std::string, std::string> sources;
    const fs::path folder = fs::path(CONTENT_SOURCE_DIR) / "master";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".csv") {
            // The generic form keeps forward slashes on each platform, as the table keys require.
            sources[fs::relative(entry.path(), folder).replace_extension().generic_string()] =
                ReadText(entry.path());
        }
    }
    return sources;
}

// Collects the engine's warnings and errors, so a test can demand that loading the tables stayed
// quiet.
class DevWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to reset it before the fixture
        // is destroyed. The message is only a view and is copied into the list.
        Engine::Debug::SetSink([this](Engine::LogType type, std::string_view message) {
            if (type == Engine::LogType::Warning || type == Engine::LogType::Error) {
                warnings.emplace_back(message);
            }
        });
    }
    void TearDown() override { Engine::Debug::Reset(); }

    // Decodes one built table into records of type R, which must be the record type of that key. A
    // missing key throws from at.
    template <class R>
    std::vector<R> Rows(const Tools::MasterContent& content, const std::string& key) {
        return Zelvin::DTO::BinaryParser<R>().Parse(content.tables.at(key));
    }

    std::vector<std::string> warnings;
};

TEST_F(DevWorld, EveryTableTheClientLoadsIsPresentAndLoadsWithoutAWarning) {
    auto built = BuildMasterContent(DevWorldSources(), {});
    ASSERT_TRUE(built.Ok()) << built.GetError().message;
    const auto& tables = built.Value().tables;
    // A kind can cover several tables through numbers in its pattern, so the inner loop goes
    // through all of them and asks for at least one.
    for (const Tools::MasterTableKind& kind : Tools::MasterTableKinds()) {
        bool present = false;
        for (const auto& [key, bytes] : tables) {
            // Compares addresses, which relies on the lookup returning the very objects that
            // MasterTableKinds lists.
            if (Tools::FindMasterTableKind(key) == &kind) {
                present = true;
                // The loader answers with an error text, and an empty one means the table was
                // read.
                EXPECT_EQ(kind.load(key, bytes), "") << key;
                EXPECT_FALSE(bytes.empty()) << key;
            }
        }
        EXPECT_TRUE(present) << kind.pattern;
    }
    // The message part is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    for (const char* path : {"master/chara.csv", "master/lastname.bytes", "master/firstname.bytes"}) {
        EXPECT_TRUE(built.Value().builtIns.count(path)) << path;
    }
}

TEST_F(DevWorld, HoldsTheRowsThePlayerModelAndFirstScreensRead) {
    auto built = BuildMasterContent(DevWorldSources(), {});
    ASSERT_TRUE(built.Ok()) << built.GetError().message;
    const auto& content = built.Value();

    EXPECT_GE(Rows<DTO::DTOChara>(content, "chara").size(), 12u);
    std::map<std::int32_t, int> cardsPerChara;
    for (const auto& card : Rows<DTO::DTOCard>(content, "card")) {
        ++cardsPerChara[card.charaId];
    }
    // A character who appears in the card table must have between four and six cards.
    for (const auto& [chara, count] : cardsPerChara) {
        EXPECT_GE(count, 4) << chara;
        EXPECT_LE(count, 6) << chara;
    }
    // A missing id reads as 0 through the index operator, so the checks below fail for an absent
    // row just as for a zero value.
    std::map<std::int32_t, std::int32_t> recovery;
    for (const auto& point : Rows<DTO::DTOPoint>(content, "point")) {
        recovery[point.id] = point.recoveryMinutes;
    }
    EXPECT_GT(recovery[301], 0);
    EXPECT_GT(recovery[302], 0);
    for (const auto& rarity : Rows<DTO::DTOCardRarity>(content, "card/rarity")) {
        EXPECT_GE(rarity.maxLevel, 2) << rarity.id;
    }
    // One row of each listed type is enough, and further types are allowed.
    std::set<std::string> itemTypes;
    for (const auto& item : Rows<DTO::DTOItem>(content, "item")) {
        itemTypes.insert(item.type);
    }
    for (const char* type : {"Jewel", "Action", "Battle", "Rose"}) {
        EXPECT_TRUE(itemTypes.count(type)) << type;
    }
    std::set<std::int32_t> eventTypes;
    for (const auto& event : Rows<DTO::DTOEventMaster>(content, "event/master")) {
        eventTypes.insert(event.typeId);
    }
    EXPECT_TRUE(eventTypes.count(1));
    EXPECT_TRUE(eventTypes.count(2));

    const fs::path stories = fs::path(CONTENT_SOURCE_DIR) / "stories";
    // The range includes both ends, so four tutorial scripts must exist as files in the source
    // folder.
    for (int id = 10001; id <= 10004; ++id) {
        EXPECT_TRUE(fs::exists(stories / "tutorial" / (std::to_string(id) + ".csv"))) << id;
    }
    // The reverse of the rule in the table checks: there a numbered table without its character is
    // refused, here a character without a table such as chara/love/1 is.
    for (const auto& chara : Rows<DTO::DTOChara>(content, "chara")) {
        EXPECT_TRUE(content.tables.count("chara/love/" + std::to_string(chara.id))) << chara.id;
    }
}

}  // namespace

namespace {

// The client reads every table of its catalogue: a content without one of them fails by its name.
TEST_F(DevWorld, ATableTheCatalogueNamesButTheContentLacksFailsByName) {
    struct Case {
        const char* name;
        std::string dropPrefix;  // every source whose key starts so is left out
        std::string message;
    };
    // The messages show the pattern with # for each number and not a concrete key, since no table
    // of that family is left to name.
    const Case cases[] = {
        {"plain", "point",
         "master table point: the client reads it (MasterDataAccessor::point) but the content has no such "
         "table"},
        {"numbered", "gacha/step/",
         "master table gacha/step/#: the client reads it (MasterDataAccessor::gachaStep) but the content has "
         "no "
         "such table"},
        {"per event", "quest/event/talk/",
         "master table quest/event/talk/story/event#/#: the client reads it "
         "(MasterDataAccessor::questEventTalk) "
         "but the content has no such table"},
    };
    // The complete world must pass first; otherwise a failure below could come from something
    // other than the dropped tables.
    auto full = BuildMasterContent(DevWorldSources(), {});
    ASSERT_TRUE(full.Ok()) << full.GetError().message;
    EXPECT_TRUE(Tools::CheckEveryCatalogueTable(full.Value()).Ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sources = DevWorldSources();
        // Works by prefix, so one entry removes a whole numbered family such as everything under
        // gacha/step/.
        std::erase_if(sources, [&](const auto& source) { return source.first.starts_with(c.dropPrefix); });
        auto built = BuildMasterContent(sources, {});
        // The build itself succeeds without the table. Only the separate check below notices that
        // it is missing.
        ASSERT_TRUE(built.Ok()) << built.GetError().message;
        auto checked = Tools::CheckEveryCatalogueTable(built.Value());
        ASSERT_FALSE(checked.Ok());
        EXPECT_EQ(checked.GetError().message, c.message);
    }
}

TEST_F(DevWorld, AStrayCommaFailsWithTheParsersText) {
    auto sources = DevWorldSources();
    // The row has three values for two columns. Appending it this way needs the source file to end
    // with a newline, or it would run into the last row.
    sources["team"] += "9,星の寮,別館\n";
    auto built = BuildMasterContent(sources, {});
    ASSERT_FALSE(built.Ok());
    // The line number is left out, as it depends on how many teams the dev world has.
    EXPECT_NE(built.GetError().message.find("master table team, line "), std::string::npos);
    EXPECT_NE(built.GetError().message.find("Vals Length Error : key = 2 vals =  3"), std::string::npos)
        << built.GetError().message;
}

// The client's built-in copies of the tables, read until asset delivery is in.
TEST_F(DevWorld, EveryTableIsAlsoABuiltInResource) {
    auto built = BuildMasterContent(DevWorldSources(), {});
    ASSERT_TRUE(built.Ok()) << built.GetError().message;
    // The built-in copy lies under masterdata/ with a .bytes ending, so card/series is found at
    // masterdata/card/series.bytes, and it must match the table byte for byte.
    for (const auto& [key, bytes] : built.Value().tables) {
        const auto it = built.Value().builtIns.find("masterdata/" + key + ".bytes");
        ASSERT_NE(it, built.Value().builtIns.end()) << key;
        EXPECT_EQ(it->second, bytes) << key;
    }
}

}  // namespace

namespace {

// Each product the payment sandbox sells needs its "product" row, or no revenue event finds its
// token.
TEST(MasterTables, EverySandboxProductNeedsItsProductRow) {
    // Adds one product to the small world, so exactly one id can be found and any other must be
    // reported.
    auto world = SmallWorld();
    world["product"] =
        "id,name,iosProductId,androidProductId,upperLimit,revenueEventToken,assetId1,referenceId1,"
        "assetNumber1,"
        "assetId2,referenceId2,assetNumber2,assetId3,referenceId3,assetNumber3\n"
        "1,ダイヤ 60個,jp.x.60,jp.x.60,0,dia060,1,1,60,0,0,0,0,0,0\n";
    auto built = BuildMasterContent(world, {});
    ASSERT_TRUE(built.Ok()) << built.GetError().message;
    EXPECT_TRUE(Tools::CheckProductRows(built.Value(), {"jp.x.60"}).Ok());
    // The first id has its row and the second doesn't, so the message must name the one that is
    // missing.
    const auto missing = Tools::CheckProductRows(built.Value(), {"jp.x.60", "jp.x.310"});
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.GetError().message.find("jp.x.310"), std::string::npos) << missing.GetError().message;
    // Without the product table the build still goes through, and it is the product check that has
    // to fail.
    world.erase("product");
    auto none = BuildMasterContent(world, {});
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(Tools::CheckProductRows(none.Value(), {"jp.x.60"}).Ok());
}

}  // namespace
