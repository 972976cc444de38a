#include "masterdata/tables/CSVContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "masterdata/parsers/ParseFailedException.h"
#include "masterdata/records/DTODefaultStory.h"
#include "masterdata/tables/DTODefaultStoryContainer.h"

namespace Sample {

// A row of a bundle catalogue, keyed by name.
struct CatalogRow {
    std::int32_t id = 0;
    std::string name{};
    std::string hash{};
    std::string bundleType{};
    std::int32_t size = 0;

    bool operator==(const CatalogRow&) const = default;
};

}  // namespace Sample

template <>
struct Zelvin::DTO::RecordLayout<Sample::CatalogRow> {
    using R = Sample::CatalogRow;
    static constexpr std::string_view NAME = "Sample.CatalogRow";
    static constexpr std::uint32_t SIZE = 0;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 0, 0, &R::name),
        TextField("hash", 0, 0, &R::hash),
        TextField("bundleType", 0, 0, &R::bundleType),
        Int32Field("size", 0, &R::size),
    }};
};

namespace {

using Zelvin::DTO::ParseFailedException;

class CatalogTable : public Zelvin::DTO::CSVContainer<std::string, Sample::CatalogRow> {
public:
    CatalogTable() = default;

protected:
    std::string GetKeyColumnName() const override { return "name"; }
};

std::string FailureOf(auto& table, const std::string& text) {
    try {
        table.Initialize(text);
    } catch (const std::exception& error) {
        return error.what();
    }
    ADD_FAILURE() << "loaded: " << text;
    return {};
}

TEST(CSVContainer, HeaderAloneOrLineBreaksOnlyLoadAnEmptyTable) {
    for (const char* text : {"id,name", "\r\n\r\n", "\n"}) {
        SCOPED_TRACE(text);
        DTO::DTODefaultStoryContainer table;
        table.Initialize(text);
        ASSERT_NE(table.datas(), nullptr);
        EXPECT_TRUE(table.datas()->Empty());
        EXPECT_TRUE(table.dataList().empty());
        EXPECT_FALSE(table.ContainsKey(0));
    }
}

TEST(CSVContainer, EmptyTextFailsAndLeavesTheTableWithoutIndex) {
    DTO::DTODefaultStoryContainer table;
    EXPECT_EQ(FailureOf(table, ""), "text is Failed!! : ");
    EXPECT_EQ(table.datas(), nullptr);
}

TEST(CSVContainer, EveryLineBreakFormGivesTheSameTable) {
    std::vector<std::vector<DTO::DTODefaultStory>> tables;
    for (const char* text :
         {"id,name\r\n3,c\r\n\r\n1,a\r\n", "id,name\n3,c\n\n1,a", "\n\nid,name\r3,c\r\r1,a\r"}) {
        DTO::DTODefaultStoryContainer table;
        table.Initialize(text);
        tables.push_back(table.dataList());
    }
    ASSERT_EQ(tables[0].size(), 2u);
    EXPECT_EQ(tables[0][0].id, 3);
    EXPECT_EQ(tables[0][1].name, "a");
    EXPECT_EQ(tables[1], tables[0]);
    EXPECT_EQ(tables[2], tables[0]);
}

TEST(CSVContainer, ScriptWithoutIdColumnKeysItsRowsUnderZero) {
    DTO::DTODefaultStoryContainer one;
    one.Initialize("name,message\na,hello");
    EXPECT_EQ(one.Item(0).message, "hello");
    DTO::DTODefaultStoryContainer two;
    EXPECT_EQ(FailureOf(two, "name,message\na,hello\nb,bye"), "key already exists in the dictionary. : 0");
}

TEST(CSVContainer, TextKeysAreExactAndRepeatsFail) {
    CatalogTable table;
    table.Initialize("id,name,hash,bundleType,size\n1,a,h1,t,10\n2,A,h2,t,20\n");
    EXPECT_EQ(table.Item("a").hash, "h1");
    EXPECT_EQ(table.Item("A").hash, "h2");
    EXPECT_FALSE(table.ContainsKey("a "));

    CatalogTable repeated;
    EXPECT_EQ(
        FailureOf(repeated, "id,name,hash,bundleType,size\n1,a,h1,t,1\n2,b,h2,t,2\n3,b,h3,t,3\n4,d,h4,t,4"),
        "key already exists in the dictionary. : b");
    ASSERT_NE(repeated.datas(), nullptr);
    EXPECT_EQ(repeated.datas()->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(repeated.Item("b").hash, "h2");
}

TEST(CSVContainer, QuotedCommaStillSplits) {
    CatalogTable table;
    EXPECT_EQ(FailureOf(table, "id,name,hash,bundleType,size\n1,\"a,b\",h,t,1"),
              "Vals Length Error : key = 5 vals =  6");
    EXPECT_THROW(table.Initialize("id,name,hash,bundleType,size\n1,\"a,b\",h,t,1"), ParseFailedException);
}

TEST(CSVContainer, TextKeyColumnMissingFromTheHeaderFailsAtTheFirstRow) {
    for (const char* text : {"id,hash\n1,h1\n2,h2", "hash\r\n\"x\"", "id,names,hash\n1,a,h"}) {
        SCOPED_TRACE(text);
        CatalogTable table;
        EXPECT_THROW(table.Initialize(text), std::invalid_argument);
        ASSERT_NE(table.datas(), nullptr);
        EXPECT_TRUE(table.datas()->Empty());
    }
    CatalogTable headerOnly;
    headerOnly.Initialize("id,hash");
    EXPECT_TRUE(headerOnly.dataList().empty());
    // The same table reads again once its input names the key.
    CatalogTable table;
    EXPECT_THROW(table.Initialize("id,hash\n1,h1"), std::invalid_argument);
    table.Initialize("id,name\n1,");
    EXPECT_TRUE(table.ContainsKey(""));
}

TEST(CSVContainer, ColumnsInAnyOrderAndUnknownOnesIgnored) {
    CatalogTable table;
    table.Initialize("size,extra,name\n5,x,bundle");
    EXPECT_EQ(table.Item("bundle"), (Sample::CatalogRow{.name = "bundle", .size = 5}));
}

}  // namespace
