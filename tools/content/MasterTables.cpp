/*
 * Turns CSV sources and ready byte tables into the fixed-size binary records the client loads, and
 * refuses content that does not load or whose references lead nowhere. A registry, built once from
 * the client's accessor catalogue, ties each key pattern to functions for one record type, so the
 * rest of the code can work on plain bytes. BuildMasterContent converts or size-checks the
 * sources, loads each table, checks ids across tables, and only then writes the built-in
 * resources. The catalogue and product checks run on its finished content, while the story script
 * check needs nothing but the script.
 */
#include "content/MasterTables.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include "content/ContentBuilder.h"
#include "masterdata/accessors/MasterAccessorRows.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/parsers/BinaryParser.h"
#include "masterdata/parsers/CSVParser.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTODefaultStory.h"
#include "masterdata/records/DTOProduct.h"

namespace Tools {
namespace {

using Engine::Error;
using Zelvin::DTO::FieldType;
using Bytes = std::vector<std::uint8_t>;

Error TableError(std::string message) {
    return Error::From(ContentError::BadMasterTable, std::move(message));
}

std::string Where(std::string_view table, std::size_t line, std::string_view column = {}) {
    std::string text = "master table " + std::string(table) + ", line " + std::to_string(line);
    if (!column.empty()) {
        text += ", column " + std::string(column);
    }
    return text + ": ";
}

// A column as the converter needs it, taken once from the record's layout.
struct Column {
    std::string_view name;
    FieldType type;
    std::uint32_t offset;
    std::uint32_t width;
};

// Builds the list on the first call for each record type and keeps it for the rest of the program,
// so pointers to its elements, such as those ConvertCsv collects, stay valid.
template <class R>
const std::vector<Column>& ColumnsOf() {
    static const std::vector<Column> columns = [] {
        std::vector<Column> out;
        for (const auto& field : Zelvin::DTO::RecordLayout<R>::FIELDS) {
            out.push_back({field.name, field.type, field.offset, field.width});
        }
        return out;
    }();
    return columns;
}

// Walks the text one character at a time: the lead byte gives the number of continuation bytes,
// and each of those must have the form 10xxxxxx. Empty text passes.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c < 0x80) {
            extra = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // Must come before the loop below, which reads up to text[i + extra]. A two-byte text
        // starting with 0xE3 needs index 2 and is refused here, as 0 + 2 >= 2.
        if (extra > 0 && i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// Accepts the text only if all of it is one number that fits N. from_chars takes no leading space
// or "+" and ignores the locale; "12a" fails because parsing stops before the end, and 3000000000
// fails for a signed 32-bit value as out of range.
template <class N>
std::optional<N> Number(std::string_view text) {
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Writes the lowest byte first whatever the byte order of the building machine: 0x01020304 becomes
// 04 03 02 01.
void StoreLe32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// One value into its place in the record image; the error text without its position.
std::optional<std::string> WriteValue(const Column& column, std::string_view text, std::uint8_t* record) {
    std::uint8_t* p = record + column.offset;
    switch (column.type) {
        case FieldType::Int32: {
            const auto value = Number<std::int32_t>(text);
            if (!value) {
                return "\"" + std::string(text) + "\" is not a 32-bit whole number";
            }
            StoreLe32(p, static_cast<std::uint32_t>(*value));
            return std::nullopt;
        }
        case FieldType::UInt32: {
            const auto value = Number<std::uint32_t>(text);
            if (!value) {
                return "\"" + std::string(text) + "\" is not an unsigned 32-bit whole number";
            }
            StoreLe32(p, *value);
            return std::nullopt;
        }
        case FieldType::Float32: {
            const auto value = Number<float>(text);
            // from_chars also reads "inf" and "nan", which are refused here.
            if (!value || !std::isfinite(*value)) {
                return "\"" + std::string(text) + "\" is not a number";
            }
            // The float's bit pattern is copied unchanged and stored like an integer, so 1.0
            // (0x3F800000) becomes 00 00 80 3F.
            std::uint32_t bits = 0;
            std::memcpy(&bits, &*value, sizeof bits);
            StoreLe32(p, bits);
            return std::nullopt;
        }
        case FieldType::Text:
            if (!IsValidUtf8(text)) {
                return "the text is not UTF-8";
            }
            // One byte of the width is kept for the terminating zero: a 16-byte field takes at
            // most 15 bytes of text. The limit counts bytes, not characters, so a three-byte
            // character uses up three.
            if (text.size() + 1 > column.width) {
                return "a text of " + std::to_string(text.size()) + " bytes is too wide for its " +
                       std::to_string(column.width) + "-byte field (at most " +
                       std::to_string(column.width - 1) + ")";
            }
            std::memcpy(p, text.data(), text.size());
            return std::nullopt;
        // Leaves the switch for the error below, so a record with such a column cannot be
        // converted from CSV.
        case FieldType::Int64:
            break;
    }
    return "no binary table has a column of this type";
}

// Keeps empty values, including one after a trailing comma: "a,,b," gives "a", "", "b" and "".
// Quotes have no special meaning. The views point into the line, whose text must outlive them.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        values.push_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

// The lines of a source with their numbers; blank lines are skipped, a "\r" before "\n" dropped.
std::vector<std::pair<std::size_t, std::string_view>> Lines(std::string_view text) {
    std::vector<std::pair<std::size_t, std::string_view>> lines;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++number;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.emplace_back(number, line);
        }
        // When no newline is left, end is the text's size, so start moves past it and the loop
        // ends. After a final newline one more empty line is seen and dropped.
        start = end + 1;
    }
    return lines;
}

}  // namespace

namespace Detail {

// Works from the column list alone, so one function serves all record types. The header fixes
// which column each value position belongs to; each later line then becomes one record of size
// bytes, in source order. A source with only a header gives an empty table.
Engine::Result<Bytes> ConvertCsv(std::string_view table, std::string_view recordName, std::uint32_t size,
                                 const std::vector<Column>& columns, std::string_view csv) {
    const auto lines = Lines(csv);
    if (lines.empty()) {
        return TableError(Where(table, 1) + "the source has no header line");
    }
    // The header names every column of the record once, in any order.
    const auto names = Split(lines.front().second);
    // Column for each position in the header. With "name,id" as the header, order[0] is the name
    // column and order[1] the id column, whatever their offsets in the record.
    std::vector<const Column*> order;
    std::set<std::string_view> seen;
    for (std::string_view name : names) {
        const Column* match = nullptr;
        for (const Column& column : columns) {
            if (column.name == name) {
                match = &column;
            }
        }
        if (!match) {
            return TableError(Where(table, lines.front().first, name) + "no such column in " +
                              std::string(recordName));
        }
        if (!seen.insert(name).second) {
            return TableError(Where(table, lines.front().first, name) + "the column is named twice");
        }
        order.push_back(match);
    }
    // Unknown and repeated names have failed above, so once this loop passes, order holds each
    // column exactly once and each row fills the whole record.
    for (const Column& column : columns) {
        if (!seen.count(column.name)) {
            return TableError(Where(table, lines.front().first, column.name) +
                              "the header lacks this column of " + std::string(recordName));
        }
    }

    Bytes bytes;
    bytes.reserve(size * (lines.size() - 1));
    // Line on which each id was first seen. The 64-bit key holds signed and unsigned 32-bit ids
    // alike without changing their value.
    std::unordered_map<std::int64_t, std::size_t> idLines;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& [number, line] = lines[i];
        const auto values = Split(line);
        if (values.size() != order.size()) {
            return TableError(Where(table, number) + std::to_string(values.size()) + " values for " +
                              std::to_string(order.size()) + " columns (texts cannot hold a comma): " +
                              Zelvin::DTO::Detail::ValsLengthMessage(order.size(), values.size()));
        }
        const std::size_t at = bytes.size();
        // The new record starts as zeros, which supplies the terminator and padding of its texts.
        // Its address is taken after the resize, because growing the vector may move the bytes.
        bytes.resize(at + size, 0);
        for (std::size_t c = 0; c < order.size(); ++c) {
            if (auto error = WriteValue(*order[c], values[c], bytes.data() + at)) {
                return TableError(Where(table, number, order[c]->name) + *error);
            }
            if (order[c]->name == "id") {
                // WriteValue has just parsed the same text as the column's type, so an integer id
                // is known to parse again here.
                const std::int64_t id = order[c]->type == FieldType::UInt32
                                            ? static_cast<std::int64_t>(*Number<std::uint32_t>(values[c]))
                                            : static_cast<std::int64_t>(*Number<std::int32_t>(values[c]));
                const auto [it, added] = idLines.emplace(id, number);
                if (!added) {
                    return TableError(Where(table, number, "id") + "id " + std::to_string(id) +
                                      " is already the id of line " + std::to_string(it->second));
                }
            }
        }
    }
    return bytes;
}

}  // namespace Detail

namespace {

// Gives each container type the same three plain function signatures, so that their addresses can
// be stored in a MasterTableKind. It holds no state.
template <class C>
struct Kind {
    using R = typename C::RecordType;

    static Engine::Result<Bytes> Convert(std::string_view key, std::string_view csv) {
        return Detail::ConvertCsv(key, Zelvin::DTO::RecordLayout<R>::NAME, Zelvin::DTO::RecordLayout<R>::SIZE,
                                  ColumnsOf<R>(), csv);
    }

    // A trial load: the table is dropped on return, and only the text of a thrown exception is
    // kept.
    static std::string Load(std::string_view key, const Bytes& bytes) {
        C table;
        try {
            table.Initialize(bytes, key);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    // Returns one value per record, so an index into the result is also the row number. An unknown
    // name or a column that is not a 32-bit integer gives an empty result rather than an error.
    static std::vector<std::int64_t> ColumnValues(const Bytes& bytes, std::string_view name) {
        std::vector<std::int64_t> values;
        for (const auto& field : Zelvin::DTO::RecordLayout<R>::FIELDS) {
            if (field.name != name) {
                continue;
            }
            for (const R& record : Zelvin::DTO::BinaryParser<R>().Parse(bytes)) {
                if (field.type == FieldType::Int32) {
                    values.push_back(record.*(field.member.int32));
                } else if (field.type == FieldType::UInt32) {
                    values.push_back(record.*(field.member.uint32));
                }
            }
        }
        return values;
    }
};

// The kind keeps a view of the pattern, not a copy, so the string passed in must live as long as
// the kind.
template <class C>
constexpr MasterTableKind Table(std::string_view pattern) {
    using R = typename C::RecordType;
    return {pattern,
            Zelvin::DTO::RecordLayout<R>::NAME,
            Zelvin::DTO::RecordLayout<R>::SIZE,
            &Kind<C>::Convert,
            &Kind<C>::Load,
            &Kind<C>::ColumnValues};
}

// The kinds of the client's accessor catalogue: one per table pattern, in catalogue order, each
// beside the registry field that reads it.
struct KindList {
    // A deque does not move its elements on push_back. In a vector, growth would move short
    // strings together with their characters and leave earlier views dangling.
    std::deque<std::string> patterns;  // stable, for the kinds' views
    std::vector<MasterTableKind> kinds;
    std::vector<std::string_view> fields;
};

template <class A>
void AddKinds(KindList& list, std::string_view field) {
    for (std::string& pattern : Zelvin::MasterData::TablePatterns<A>()) {
        // The pattern has to be in the deque before the kind is made, because the kind views the
        // stored string. An accessor with several patterns adds several kinds under the same
        // field.
        list.patterns.push_back(std::move(pattern));
        list.kinds.push_back(Table<typename A::ContainerType>(list.patterns.back()));
        list.fields.push_back(field);
    }
}

const KindList& Kinds() {
    static const KindList list = [] {
        KindList out;
#define CLIENT_MASTER_KIND(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    AddKinds<DTO::Accessor::ACCESSOR>(out, #FIELD);
        CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_KIND)
#undef CLIENT_MASTER_KIND
        return out;
    }();
    return list;
}

bool Matches(std::string_view pattern, std::string_view key) {
    return Zelvin::MasterData::MatchTablePattern(pattern, key);
}

// Columns that name a row of another table; 0 names nothing.
struct Reference {
    std::string_view from;  // table key pattern
    std::string_view column;
    std::string_view to;  // table key
};
// For example, a card whose charaId is 7 needs a row with id 7 in "chara".
constexpr Reference REFERENCES[] = {
    {"card", "charaId", "chara"},
    {"card", "seriesId", "card/series"},
    {"card", "rarity", "card/rarity"},
    {"card", "skillId", "card/skill"},
    {"card", "attribute", "attribute"},
    {"card/potential/reward", "id", "card"},
    {"chara", "teamId", "team"},
    {"quest/main", "chapterId", "quest/main/chapter"},
    {"quest/main", "storyId", "story/main"},
    {"quest/tutorial", "chapterId", "quest/tutorial/chapter"},
    {"quest/daily", "chapterId", "quest/daily/chapter"},
};

// Families numbered by the id of a row of another table.
struct NumberedBy {
    std::string_view family;  // pattern ending in "/#"
    std::string_view to;
};
constexpr NumberedBy NUMBERED_BY[] = {
    {"chara/love/#", "chara"},
    {"chara/concierge/home/#", "chara"},
    {"battle/skill/main/#", "chara"},
    {"battle/skill/detail/#", "chara"},
    {"memory/voice/#", "chara"},
    {"memory/movie/chara/#", "chara"},
    {"memory/story/chara/card/#", "chara"},
    {"memory/story/chara/love/#", "chara"},
    {"gacha/bundle/#", "gacha"},
    {"login/bonus/reward/#", "login/bonus"},
    {"challenge/setting/#", "challenge"},
    {"treasure/comic/#", "treasure/stage"},
    {"event/point/reward/#", "event/master"},
    {"event/ranking/reward/#", "event/master"},
    {"story/event/master/#", "event/master"},
};

// Names a row for an error message. Tables from CSV have recorded source lines; tables given as
// bytes have none, so their row 1 is called "record 2", counted from one.
std::string LineOf(const std::map<std::string, std::vector<std::size_t>>& lines, const std::string& table,
                   std::size_t row) {
    const auto it = lines.find(table);
    if (it != lines.end() && row < it->second.size()) {
        return "line " + std::to_string(it->second[row]);
    }
    return "record " + std::to_string(row + 1);
}

// An absent table gives an empty set, so a nonzero reference to it is reported as a missing id.
// The kind is used without a null check because BuildMasterContent admits only keys that have one.
std::set<std::int64_t> IdsOf(const MasterContent& content, const std::string& key) {
    const auto it = content.tables.find(key);
    if (it == content.tables.end()) {
        return {};
    }
    const auto values = FindMasterTableKind(key)->column(it->second, "id");
    return {values.begin(), values.end()};
}

// Needs the complete set of tables, since a reference may point to a table with a later key. Stops
// at the first id that is not found.
Engine::Status CheckReferences(const MasterContent& content,
                               const std::map<std::string, std::vector<std::size_t>>& lines) {
    for (const Reference& reference : REFERENCES) {
        for (const auto& [key, bytes] : content.tables) {
            if (!Matches(reference.from, key)) {
                continue;
            }
            const std::set<std::int64_t> targets = IdsOf(content, std::string(reference.to));
            const auto values = FindMasterTableKind(key)->column(bytes, reference.column);
            for (std::size_t row = 0; row < values.size(); ++row) {
                if (values[row] != 0 && !targets.count(values[row])) {
                    return TableError("master table " + key + ", " + LineOf(lines, key, row) + ", column " +
                                      std::string(reference.column) + ": " + std::to_string(values[row]) +
                                      " is no id of table " + std::string(reference.to));
                }
            }
        }
    }
    for (const NumberedBy& numbered : NUMBERED_BY) {
        // Drops the "#" but keeps the slash: "chara/love/#" leaves "chara/love/", and what follows
        // it in the key is the number.
        const std::string_view folder = numbered.family.substr(0, numbered.family.size() - 1);
        for (const auto& [key, bytes] : content.tables) {
            if (!Matches(numbered.family, key)) {
                continue;
            }
            const std::int64_t number = std::stoll(key.substr(folder.size()));
            if (!IdsOf(content, std::string(numbered.to)).count(number)) {
                return TableError("master table " + key + ": " + std::to_string(number) +
                                  " is no id of table " + std::string(numbered.to));
            }
        }
    }
    return Engine::Success();
}

// The character table as the built-in text the profile pages read.
std::string CharaText(const Bytes& bytes) {
    const auto rows = Zelvin::DTO::BinaryParser<DTO::DTOChara>().Parse(bytes);
    return Zelvin::DTO::CSVParser<DTO::DTOChara>().Reverse(rows);
}

}  // namespace

// The registry lives until the program ends, so the span and the pointers from FindMasterTableKind
// stay valid.
std::span<const MasterTableKind> MasterTableKinds() {
    return Kinds().kinds;
}

// The first match in catalogue order wins, so order matters if two patterns can match the same
// key.
const MasterTableKind* FindMasterTableKind(std::string_view tableKey) {
    for (const MasterTableKind& kind : Kinds().kinds) {
        if (Matches(kind.pattern, tableKey)) {
            return &kind;
        }
    }
    return nullptr;
}

Engine::Result<MasterContent> BuildMasterContent(const std::map<std::string, std::string>& csvSources,
                                                 const std::map<std::string, Bytes>& byteSources) {
    MasterContent content;
    // Source line of each record, by table key, filled for CSV sources only; used to name rows
    // when a reference fails.
    std::map<std::string, std::vector<std::size_t>> lines;
    for (const auto& [key, text] : csvSources) {
        const MasterTableKind* kind = FindMasterTableKind(key);
        if (!kind) {
            return TableError("master table " + key + ": the client loads no table under this key");
        }
        if (byteSources.count(key)) {
            return TableError("master table " + key + ": given both as CSV and as bytes");
        }
        auto bytes = kind->convert(key, text);
        if (!bytes) {
            return bytes.GetError();
        }
        content.tables[key] = std::move(bytes).Value();
        auto& numbers = lines[key];
        const auto sourceLines = Lines(text);
        for (std::size_t i = 1; i < sourceLines.size(); ++i) {
            numbers.push_back(sourceLines[i].first);
        }
    }
    for (const auto& [key, bytes] : byteSources) {
        const MasterTableKind* kind = FindMasterTableKind(key);
        if (!kind) {
            return TableError("master table " + key + ": the client loads no table under this key");
        }
        // An empty byte table passes this test as zero records.
        if (bytes.size() % kind->recordSize != 0) {
            return TableError("master table " + key + ": " + std::to_string(bytes.size()) +
                              " bytes is not a whole number of " + std::to_string(kind->recordSize) +
                              "-byte " + std::string(kind->recordName) + " records");
        }
        content.tables[key] = bytes;
    }
    // Runs over converted and ready tables alike, after the size check and before the reference
    // check parses their records.
    for (const auto& [key, bytes] : content.tables) {
        if (std::string failure = FindMasterTableKind(key)->load(key, bytes); !failure.empty()) {
            return TableError("master table " + key + ": " + failure);
        }
    }
    if (auto checked = CheckReferences(content, lines); !checked) {
        return checked.GetError();
    }
    // Until asset delivery is in, the client reads every table from the built-in resources.
    for (const auto& [key, bytes] : content.tables) {
        content.builtIns[std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER) + "/" + key + ".bytes"] = bytes;
    }
    // This table is written a second time as CSV text, made by parsing the binary records back, so
    // the two forms come from the same rows.
    if (const auto it = content.tables.find("chara"); it != content.tables.end()) {
        const std::string text = CharaText(it->second);
        content.builtIns[std::string(BUILTIN_CHARA) + ".csv"] = Bytes(text.begin(), text.end());
    }
    if (const auto it = content.tables.find("profile/lastname"); it != content.tables.end()) {
        content.builtIns[std::string(BUILTIN_LASTNAME) + ".bytes"] = it->second;
    }
    if (const auto it = content.tables.find("profile/firstname"); it != content.tables.end()) {
        content.builtIns[std::string(BUILTIN_FIRSTNAME) + ".bytes"] = it->second;
    }
    return content;
}

// Judges by registry field, not by pattern: where a field has several patterns, a table for any
// one of them is enough. The first pass therefore goes through all kinds before the second reports
// a field without a table.
Engine::Status CheckEveryCatalogueTable(const MasterContent& content) {
    const KindList& list = Kinds();
    std::set<std::string_view> served;
    for (std::size_t i = 0; i < list.kinds.size(); ++i) {
        for (const auto& [key, bytes] : content.tables) {
            if (Matches(list.kinds[i].pattern, key)) {
                served.insert(list.fields[i]);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < list.kinds.size(); ++i) {
        if (!served.count(list.fields[i])) {
            return TableError("master table " + std::string(list.kinds[i].pattern) +
                              ": the client reads it (MasterDataAccessor::" + std::string(list.fields[i]) +
                              ") but the content has no such table");
        }
    }
    return Engine::Success();
}

// Without a "product" table the set of rows stays empty, so the first store product fails; an
// empty list of store products passes.
Engine::Status CheckProductRows(const MasterContent& content,
                                const std::vector<std::string>& storeProductIds) {
    std::set<std::string> rows;
    if (const auto it = content.tables.find("product"); it != content.tables.end()) {
        for (const auto& row : Zelvin::DTO::BinaryParser<DTO::DTOProduct>().Parse(it->second))
            rows.insert(row.androidProductId);
    }
    for (const auto& id : storeProductIds) {
        if (!rows.count(id))
            return TableError("master table product: no row whose androidProductId is " + id +
                              ", a product of the payment sandbox");
    }
    return Engine::Success();
}

// Unlike ConvertCsv, the header check here refuses unknown names but does not ask for each column
// to be present.
Engine::Status CheckStoryScript(std::string_view name, std::string_view text) {
    const auto lines = Lines(text);
    if (lines.empty()) {
        return TableError("story script " + std::string(name) + ": the script is empty");
    }
    const auto& columns = ColumnsOf<DTO::DTODefaultStory>();
    for (std::string_view header : Split(lines.front().second)) {
        bool known = false;
        for (const Column& column : columns) {
            known = known || column.name == header;
        }
        if (!known) {
            return TableError("story script " + std::string(name) + ", line 1, column " +
                              std::string(header) + ": no such script column");
        }
    }
    // Parsed only to see whether the parser throws; the rows are discarded.
    try {
        (void)Zelvin::DTO::CSVParser<DTO::DTODefaultStory>().Parse(std::string(text));
    } catch (const std::exception& error) {
        return TableError("story script " + std::string(name) + ": " + error.what());
    }
    return Engine::Success();
}

}  // namespace Tools
