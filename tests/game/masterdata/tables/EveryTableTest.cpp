// Checks every binary record type and its table. The per-type parts only gather data through the
// instantiations the table library already holds; the checks themselves are plain functions, so
// that 164 record types cost little compile time.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../records/RecordBytes.h"
#include "AllTables.h"
#include "masterdata/parsers/BinaryUtil.h"

namespace {

using Zelvin::DTO::BinaryUtil;
using Zelvin::DTO::Bytes;
using Zelvin::DTO::FieldType;
using Zelvin::DTO::RecordLayout;

// One column as the checks see it, with where its member lies in the C++ record.
struct FieldView {
    std::string_view name;
    FieldType type;
    std::uint32_t offset;
    std::uint32_t width;
    std::ptrdiff_t member;
};

// Load fills this in even when the table throws, so a test can look at the error text together
// with the keys and records that got in before it.
struct TableResult {
    std::string error;
    std::vector<std::int64_t> keys;
    std::vector<Bytes> images;  // the records in list order, written back
    Bytes item;                 // the record under key 9
    bool containsThree = false;
    bool containsFour = false;
};

// The function pointers hide the record type: each points to a template instantiation for one
// record or table, so the test bodies below are compiled once and work on plain byte vectors and
// FieldViews.
struct RecordCase {
    std::string_view name;
    std::uint32_t size;
    std::vector<FieldView> (*fields)();
    Bytes (*backAndForth)(const Bytes& image);
    TableResult (*load)(const Bytes& file);
};

// GoogleTest finds this through the argument's namespace and prints the record's name for a
// parameter, where it would otherwise dump the struct's raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

template <class R>
std::vector<FieldView> FieldViewsOf() {
    // MemberOffset needs an object to measure in, so an empty record serves for all columns; its
    // values play no part.
    const R record{};
    std::vector<FieldView> views;
    for (const auto& field : FieldsOf<R>()) {
        views.push_back(
            {field.name, field.type, field.offset, field.width, Zelvin::DTO::MemberOffset(record, field)});
    }
    return views;
}

template <class R>
Bytes BackAndForth(const Bytes& image) {
    return BinaryUtil::ObjectToBytes(BinaryUtil::BytesToObject<R>(image));
}

template <class C>
TableResult Load(const Bytes& file) {
    using Id = typename C::KeyType;
    TableResult result;
    C table;
    try {
        table.Initialize(file);
        // A throw from Initialize skips these three lines, which leaves `item` empty and both
        // flags false.
        result.item = BinaryUtil::ObjectToBytes(table.Item(Id{9}));
        result.containsThree = table.ContainsKey(Id{3});
        result.containsFour = table.ContainsKey(Id{4});
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    // Read outside the try block on purpose: after a failed load the entries added before the
    // failure are still collected, and the repeated-id test relies on that. The pointer is tested
    // because a table may have no dictionary.
    if (const auto dictionary = table.datas()) {
        for (const auto& key : dictionary->Keys()) {
            // Key types differ from table to table; widening to 64 bits gives the checks one type
            // to compare.
            result.keys.push_back(static_cast<std::int64_t>(key));
        }
        for (const auto& record : dictionary->Values()) {
            result.images.push_back(BinaryUtil::ObjectToBytes(record));
        }
    }
    return result;
}

template <class... C>
std::vector<RecordCase> CasesOf(TableList<C...>) {
    // The pack expands to one RecordCase per table, in list order. `substr(4)` drops the first
    // four characters of NAME and throws if the name is shorter than that; what remains becomes
    // the test's name suffix.
    return {RecordCase{RecordLayout<typename C::RecordType>::NAME.substr(4),
                       RecordLayout<typename C::RecordType>::SIZE, &FieldViewsOf<typename C::RecordType>,
                       &BackAndForth<typename C::RecordType>, &Load<C>}...};
}

// A record image with a value in every column that no other column holds; texts fill their whole
// field with a kana, a number and padding. The key column holds `id`.
Bytes FilledImage(const RecordCase& c, std::uint32_t id) {
    RecordBytes image(c.size);
    int k = 0;
    for (const FieldView& field : c.fields()) {
        // Counts from 1, so the third column gets -3007, 0x80000003 or 3.25 depending on its type.
        // The quarter is exact in binary, so a float comes back with the same bytes.
        ++k;
        switch (field.type) {
            case FieldType::Int32:
                image.I32(field.offset, -1000 * k - 7);
                break;
            case FieldType::UInt32:
                image.U32(field.offset, 0x80000000u + static_cast<std::uint32_t>(k));
                break;
            case FieldType::Int64:
                ADD_FAILURE() << "no binary record has 64-bit columns";
                break;
            case FieldType::Float32:
                image.F32(field.offset, static_cast<float>(k) + 0.25f);
                break;
            case FieldType::Text: {
                // The kana takes three UTF-8 bytes. In column 12 with width 8 that makes five
                // bytes with the number, padded to seven, one less than the field. A narrower
                // field cuts the text instead, and the width must be at least 1 for the
                // subtraction to hold.
                std::string text = "\xE3\x81\x82" + std::to_string(k);
                text.resize(field.width - 1, 'x');
                image.Text(field.offset, text);
                break;
            }
        }
    }
    // Has to come after the loop, which has already put a generated value such as -1007 into the
    // first column.
    image.U32(0, id);
    return image.Bytes();
}

// Writes the four key bytes alone; the rest stays as RecordBytes creates it, so this record
// differs from a filled one in its other columns too.
Bytes IdOnlyImage(const RecordCase& c, std::uint32_t id) {
    RecordBytes image(c.size);
    image.U32(0, id);
    return image.Bytes();
}

class EveryBinaryRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(EveryBinaryRecord, ColumnsAreDistinctMembersWithDistinctNames) {
    const auto fields = GetParam().fields();
    // Fatal, because `front()` on an empty vector is undefined.
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.front().name, "id");
    // FilledImage and IdOnlyImage write the key at byte 0, so they depend on this.
    EXPECT_EQ(fields.front().offset, 0u);
    std::set<std::string_view> names;
    std::set<std::ptrdiff_t> members;
    for (const FieldView& field : fields) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        // Two columns bound to one member report the same offset, and the second insert then
        // fails.
        EXPECT_TRUE(members.insert(field.member).second) << field.name << " shares its member";
    }
}

TEST_P(EveryBinaryRecord, BytesToObjectThenObjectToBytesGivesTheImageBack) {
    const RecordCase& c = GetParam();
    // As each column has its own value, a column that is skipped or overwritten by another changes
    // the bytes that come back.
    const Bytes filled = FilledImage(c, 9);
    EXPECT_EQ(c.backAndForth(filled), filled);
    const Bytes zero(c.size, 0);
    EXPECT_EQ(c.backAndForth(zero), zero);
}

TEST_P(EveryBinaryRecord, TableLoadsAFileInOrderAndRejectsARepeatedId) {
    const RecordCase& c = GetParam();
    // Id 9 stands before id 3 in the file, so a table that sorted its keys would fail the order
    // checks below.
    const Bytes first = FilledImage(c, 9);
    const Bytes second = IdOnlyImage(c, 3);
    Bytes file = first;
    file.insert(file.end(), second.begin(), second.end());

    const TableResult loaded = c.load(file);
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.keys, (std::vector<std::int64_t>{9, 3}));
    EXPECT_EQ(loaded.images, (std::vector<Bytes>{first, second}));
    EXPECT_EQ(loaded.item, first);
    EXPECT_TRUE(loaded.containsThree);
    EXPECT_FALSE(loaded.containsFour);

    // The file now holds ids 9, 3, 3. The third record must raise the error, while the first two
    // stay in the table.
    file.insert(file.end(), second.begin(), second.end());
    const TableResult repeated = c.load(file);
    EXPECT_EQ(repeated.error, "key already exists in the dictionary. : 3");
    EXPECT_EQ(repeated.keys, (std::vector<std::int64_t>{9, 3}));
}

// Catches what the round trip cannot: two columns of one type bound to each other's members are
// swapped on reading and swapped back on writing, so the image still matches. Here the member
// offsets have to rise strictly with the columns.
TEST_P(EveryBinaryRecord, MembersLieInColumnOrder) {
    const auto fields = GetParam().fields();
    for (std::size_t i = 1; i < fields.size(); ++i) {
        EXPECT_LT(fields[i - 1].member, fields[i].member)
            << fields[i - 1].name << " fills a member that lies after the one of " << fields[i].name;
    }
}

// The width matters for texts alone: a 32-byte field gives "text[32]". The "?" is reached only by
// a value outside the enumerators.
std::string TypeText(FieldType type, std::uint32_t width) {
    switch (type) {
        case FieldType::Int32:
            return "int32";
        case FieldType::UInt32:
            return "uint32";
        case FieldType::Int64:
            return "int64";
        case FieldType::Float32:
            return "float32";
        case FieldType::Text:
            return "text[" + std::to_string(width) + "]";
    }
    return "?";
}

// One record's columns as the reviewed list writes them: "<offset> <name> <type>" per line.
std::string LayoutText(const RecordCase& c) {
    std::string text;
    for (const FieldView& field : c.fields()) {
        text += std::to_string(field.offset) + " " + std::string(field.name) + " " +
                TypeText(field.type, field.width) + "\n";
    }
    return text;
}

// The reviewed list: a line "<record> <size>" opens each record's block of column lines.
std::map<std::string, std::string> ReviewedLayouts() {
    // If the file cannot be opened, the loop ends at once and the map is empty; every record then
    // fails on its missing heading.
    std::ifstream file(RECORD_LAYOUTS_FILE);
    std::map<std::string, std::string> blocks;
    std::string line;
    // Stays valid while more headings are added, since a std::map does not move its elements on
    // insertion.
    std::string* block = nullptr;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The whole heading, size included, is the map key. Column lines lose their two leading
        // spaces so that they equal LayoutText's output, and those ahead of the first heading are
        // ignored.
        if (line.front() != ' ') {
            block = &blocks[line];
        } else if (block) {
            *block += line.substr(2) + "\n";
        }
    }
    return blocks;
}

TEST_P(EveryBinaryRecord, ColumnsMatchTheReviewedList) {
    // Static, so the file is read once and shared by the runs for all record types.
    static const std::map<std::string, std::string> reviewed = ReviewedLayouts();
    const RecordCase& c = GetParam();
    // With the size in the key, a record whose size changed fails at the lookup, before its
    // columns are compared.
    const std::string heading = std::string(c.name) + " " + std::to_string(c.size);
    const auto it = reviewed.find(heading);
    ASSERT_NE(it, reviewed.end()) << heading << " is not in " << RECORD_LAYOUTS_FILE;
    EXPECT_EQ(LayoutText(c), it->second);
}

INSTANTIATE_TEST_SUITE_P(Records, EveryBinaryRecord, ::testing::ValuesIn(CasesOf(AllBinaryTables{})),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST runs once, apart from the "Records/" instantiation. Names are counted separately
// because a type listed twice would keep the first count at 164 and lower the second to 163.
TEST(EveryBinaryRecord, ListHoldsEachOfTheBinaryRecordTypes) {
    const auto cases = CasesOf(AllBinaryTables{});
    std::set<std::string_view> names;
    for (const RecordCase& c : cases) {
        names.insert(c.name);
    }
    EXPECT_EQ(cases.size(), 164u);
    EXPECT_EQ(names.size(), 164u);
}

// Writes the list the records declare today, for a reviewed change of a layout:
// RECORD_LAYOUTS_OUT=<file> masterdata_tables_test --gtest_filter='*ReviewedList*'
TEST(EveryBinaryRecord, ReviewedListHoldsNoOtherRecord) {
    const auto cases = CasesOf(AllBinaryTables{});
    std::set<std::string> headings;
    std::string listing =
        "# Columns of every binary master record: \"<record> <bytes>\", then \"<offset> <name> <type>\".\n";
    for (const RecordCase& c : cases) {
        // Looks in the opposite direction to ColumnsMatchTheReviewedList: there each record must
        // be listed, here each listed heading must belong to a record.
        headings.insert(std::string(c.name) + " " + std::to_string(c.size));
    }
    for (const RecordCase& c : cases) {
        listing += std::string(c.name) + " " + std::to_string(c.size) + "\n";
        std::istringstream lines(LayoutText(c));
        for (std::string line; std::getline(lines, line);) {
            // The two spaces mark a column line for ReviewedLayouts, which strips them again.
            listing += "  " + line + "\n";
        }
    }
    if (const char* out = std::getenv("RECORD_LAYOUTS_OUT")) {
        // The temporary stream closes at the end of this statement, so the listing is on disk
        // before the check below reads the list.
        std::ofstream(out) << listing;
    }
    for (const auto& [heading, columns] : ReviewedLayouts()) {
        EXPECT_TRUE(headings.count(heading)) << heading << " is listed but no record has that name and size";
    }
}

}  // namespace
