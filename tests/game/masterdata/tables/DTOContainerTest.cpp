#include "masterdata/tables/DTOContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "../records/RecordBytes.h"
#include "Base/Debug.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "masterdata/records/DTOCardSeries.h"
#include "masterdata/records/DTOSetting.h"
#include "masterdata/tables/DTOCardSeriesContainer.h"
#include "masterdata/tables/DTODefaultStoryContainer.h"
#include "masterdata/tables/DTOSettingContainer.h"
#include "masterdata/tables/IMasterDataContainer.h"

namespace {

using Zelvin::DTO::BinaryUtil;
using Zelvin::DTO::Bytes;

// A table file of series rows, one per (id, name).
Bytes SeriesFile(std::initializer_list<std::pair<std::int32_t, const char*>> rows) {
    Bytes file;
    for (const auto& [id, name] : rows) {
        const Bytes image = BinaryUtil::ObjectToBytes(DTO::DTOCardSeries{.id = id, .name = name});
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

std::vector<std::int32_t> IdsOf(const std::vector<DTO::DTOCardSeries>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& row : list) {
        ids.push_back(row.id);
    }
    return ids;
}

TEST(DTOContainer, EmptyFileLoadsAnEmptyTable) {
    DTO::DTOCardSeriesContainer table;
    table.Initialize(Bytes{});
    ASSERT_NE(table.datas(), nullptr);
    EXPECT_TRUE(table.datas()->Empty());
    EXPECT_TRUE(table.dataList().empty());
    EXPECT_FALSE(table.ContainsKey(0));
    EXPECT_THROW(table.Item(0), std::out_of_range);
}

TEST(DTOContainer, ListKeepsFileOrderNotKeyOrder) {
    DTO::DTOCardSeriesContainer table;
    table.Initialize(SeriesFile({{5, "e"}, {3, "c"}, {9, "i"}}));
    EXPECT_EQ(IdsOf(table.dataList()), (std::vector<std::int32_t>{5, 3, 9}));
    EXPECT_EQ(IdsOf(table.data()), (std::vector<std::int32_t>{5, 3, 9}));
    EXPECT_EQ(table.datas()->Keys(), (std::vector<std::int32_t>{5, 3, 9}));
    EXPECT_EQ(table.Item(3).name, "c");
}

TEST(DTOContainer, ZeroAndNegativeIdsAreOrdinaryKeys) {
    DTO::DTOCardSeriesContainer table;
    table.Initialize(SeriesFile({{0, "zero"}, {-4, "minus"}}));
    EXPECT_EQ(table.Item(0).name, "zero");
    EXPECT_EQ(table.Item(-4).name, "minus");
}

TEST(DTOContainer, RepeatedIdStopsTheLoadAndKeepsTheRecordsBeforeIt) {
    DTO::DTOCardSeriesContainer table;
    try {
        table.Initialize(SeriesFile({{1, "a"}, {2, "first"}, {2, "second"}, {4, "d"}}));
        FAIL() << "a repeated id loaded";
    } catch (const Zelvin::DTO::ParseFailedException&) {
        FAIL() << "a repeated id is no parse failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "key already exists in the dictionary. : 2");
    }
    ASSERT_NE(table.datas(), nullptr);
    EXPECT_EQ(table.datas()->Keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(table.Item(2).name, "first");
}

TEST(DTOContainer, ListsAreCopiesAndTheIndexIsTheTablesOwn) {
    DTO::DTOCardSeriesContainer table;
    table.Initialize(SeriesFile({{1, "a"}, {2, "b"}}));
    std::vector<DTO::DTOCardSeries> first = table.dataList();
    const std::vector<DTO::DTOCardSeries> second = table.dataList();
    EXPECT_EQ(first, second);
    first[0].name = "changed";
    first.pop_back();
    EXPECT_EQ(table.dataList(), second);
    EXPECT_EQ(table.datas(), table.datas());
    EXPECT_EQ(table.dictionary(), table.datas());
}

TEST(DTOContainer, SecondInitializeReplacesTheIndex) {
    DTO::DTOCardSeriesContainer table;
    table.Initialize(SeriesFile({{1, "a"}}));
    const auto before = table.dataList();
    table.Initialize(SeriesFile({{7, "g"}, {8, "h"}}));
    EXPECT_EQ(IdsOf(table.dataList()), (std::vector<std::int32_t>{7, 8}));
    EXPECT_FALSE(table.ContainsKey(1));
    EXPECT_EQ(IdsOf(before), (std::vector<std::int32_t>{1}));
}

TEST(DTOContainer, ReadsBeforeInitializeFail) {
    DTO::DTOCardSeriesContainer table;
    EXPECT_EQ(table.datas(), nullptr);
    EXPECT_THROW(table.Item(1), std::logic_error);
    EXPECT_THROW(table.dataList(), std::logic_error);
    EXPECT_THROW(table.ContainsKey(1), std::logic_error);
}

TEST(DTOContainer, LoadsThroughTheLoadersInterface) {
    DTO::DTOCardSeriesContainer table;
    Zelvin::MasterData::IMasterDataContainer& loaded = table;
    loaded.Initialize(SeriesFile({{3, "c"}}));
    EXPECT_EQ(table.Item(3).name, "c");
}

TEST(DTOContainer, IndexTakenBeforeASecondInitializeKeepsTheOldRows) {
    DTO::DTOCardSeriesContainer table;
    table.Initialize(SeriesFile({{1, "a"}, {2, "b"}}));
    const auto before = table.datas();
    const DTO::DTOCardSeries item = table.Item(2);
    table.Initialize(SeriesFile({{7, "new"}}));
    ASSERT_NE(before, nullptr);
    EXPECT_NE(table.datas(), before);
    EXPECT_EQ(before->Keys(), (std::vector<std::int32_t>{1, 2}));
    ASSERT_NE(before->Find(2), nullptr);
    EXPECT_EQ(before->Find(2)->name, "b");
    EXPECT_EQ(item.name, "b");
    EXPECT_EQ(table.datas()->Keys(), (std::vector<std::int32_t>{7}));
    EXPECT_FALSE(table.ContainsKey(1));
}

TEST(DTOContainer, TrailingBytesOfAFileAreIgnored) {
    Bytes file = SeriesFile({{1, "a"}, {2, "b"}});
    file.resize(file.size() + 5, 0xEE);
    std::vector<std::string> warnings;
    Engine::Debug::SetSink([&](Engine::LogType type, std::string_view message) {
        if (type == Engine::LogType::Warning) {
            warnings.emplace_back(message);
        }
    });
    DTO::DTOCardSeriesContainer table;
    Zelvin::MasterData::IMasterDataContainer& loaded = table;
    loaded.Initialize(file, "card/series");
    Engine::Debug::Reset();
    EXPECT_EQ(IdsOf(table.dataList()), (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"card/series\" (DTO.DTOCardSeries)"), std::string::npos) << warnings[0];
}

Bytes SettingFile(std::uint32_t id) {
    return BinaryUtil::ObjectToBytes(
        DTO::DTOSetting{.id = id, .type = "BGM", .defaultValue = 40, .min = 0, .max = 100});
}

TEST(DTOSettingContainer, LoadsUnderItsUnsignedIds) {
    DTO::DTOSettingContainer table;
    table.Initialize(SettingFile(4294967295u));
    EXPECT_EQ(table.Item(4294967295u).type, "BGM");
}

// The table as a signed key would have it, over the unsigned id column.
class SignedSettingTable : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSetting> {
public:
    SignedSettingTable() = default;
};

TEST(DTOContainer, KeyColumnOfAnotherTypeFailsAtTheFirstRecord) {
    SignedSettingTable table;
    EXPECT_THROW(table.Initialize(SettingFile(1)), std::bad_cast);
    SignedSettingTable empty;
    empty.Initialize(Bytes{});
    EXPECT_TRUE(empty.dataList().empty());
}

class MisnamedKeyTable : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSeries> {
public:
    MisnamedKeyTable() = default;

protected:
    std::string GetKeyColumnName() const override { return "Id"; }
};

TEST(DTOContainer, MissingKeyColumnFailsAtTheFirstRecord) {
    MisnamedKeyTable table;
    EXPECT_THROW(table.Initialize(SeriesFile({{1, "a"}})), std::invalid_argument);
    MisnamedKeyTable empty;
    empty.Initialize(Bytes{});
    EXPECT_TRUE(empty.dataList().empty());
}

TEST(DTOContainer, ParserFailureLeavesTheTableAsItWas) {
    DTO::DTODefaultStoryContainer table;
    EXPECT_THROW(table.Initialize(""), Zelvin::DTO::ParseFailedException);
    EXPECT_EQ(table.datas(), nullptr);
    table.Initialize("id,name\n1,a");
    const auto loaded = table.datas();
    EXPECT_THROW(table.Initialize("id,name\n2,b,c"), Zelvin::DTO::ParseFailedException);
    EXPECT_EQ(table.datas(), loaded);
    EXPECT_EQ(table.Item(1).name, "a");
}

}  // namespace
