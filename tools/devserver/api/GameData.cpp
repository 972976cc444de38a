/*
 * Reads a tree of comma-separated master files into memory and answers lookups by stage, id or
 * table key. Load makes three passes: the quest files become typed stages, the id tables become
 * sets of ids, and then the .csv files under the root become tables of text cells. The first two
 * passes are strict, so a missing file or an unreadable required number stops the load, while
 * cells of the third are converted only when a caller asks for a number. Stage and table lookups
 * return pointers into the loaded data, so the GameData object must outlive them.
 */
#include "devserver/api/GameData.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tools {
namespace {

// Cuts at each comma without trimming; an empty line gives no cells.
std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    // getline reports no cell after a final comma, so it is added here: "a,b," gives "a", "b" and
    // "", which keeps the cell count in step with the header.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

// The whole text must be one int: "12" reads as 12, while "", "12x" and a number too large for int
// give none.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Engine::Result<std::map<int, DevQuestStage>> LoadStages(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Engine::Error{1, "cannot read " + file.string()};
    std::string line;
    std::getline(in, line);
    if (line.find('"') != std::string::npos)
        return Engine::Error{1, file.string() + ": quoted cells are not read"};
    auto header = SplitLine(line);
    // Columns are found by header name, so their order in the file does not matter.
    auto column = [&](const std::string& name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return i;
        return std::nullopt;
    };
    std::map<int, DevQuestStage> stages;
    for (int row = 2; std::getline(in, line); ++row) {
        if (line.empty()) continue;
        if (line.find('"') != std::string::npos)
            return Engine::Error{1,
                                 file.string() + ":" + std::to_string(row) + ": quoted cells are not read"};
        auto cells = SplitLine(line);
        // None stands for a missing column, a row too short to reach it and a cell that is not a
        // number alike; the caller decides whether that is an error or a default.
        auto read = [&](const std::string& name) -> std::optional<int> {
            auto at = column(name);
            if (!at || *at >= cells.size()) return std::nullopt;
            return ToInt(cells[*at]);
        };
        auto id = read("id");
        auto cost = read("cost");
        auto turns = read("turnLimit");
        if (!id || !cost || !turns)
            return Engine::Error{
                1, file.string() + ":" + std::to_string(row) + ": id, cost or turnLimit unreadable"};
        DevQuestStage stage{*id, *cost, *turns, {}};
        // Partner slots are optional. An absent or 0 charaId is passed over and the rest close up:
        // charaId1 = 5, charaId2 = 0, charaId3 = 7 gives two partners, 5 and 7. An unreadable
        // attribute or texture becomes 0 instead of failing the row.
        for (int i = 1; i <= 3; ++i) {
            auto chara = read("charaId" + std::to_string(i));
            if (!chara || *chara == 0) continue;
            stage.partners.push_back({*chara, read("charaAttribute" + std::to_string(i)).value_or(0),
                                      read("charaTextureId" + std::to_string(i)).value_or(0)});
        }
        // A later row with the same id replaces the earlier one.
        stages[stage.id] = std::move(stage);
    }
    return stages;
}

// The id column of a master table.
Engine::Result<std::set<int>> LoadIds(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Engine::Error{1, "cannot read " + file.string()};
    std::string line;
    std::getline(in, line);
    if (SplitLine(line).empty() || SplitLine(line).front() != "id")
        return Engine::Error{1, file.string() + ": the first column is not id"};
    std::set<int> ids;
    for (int row = 2; std::getline(in, line); ++row) {
        if (line.empty()) continue;
        // Only the text before the first comma is parsed, which is why the header check above
        // insists that id comes first. A line without a comma is taken whole.
        auto id = ToInt(line.substr(0, line.find(',')));
        if (!id) return Engine::Error{1, file.string() + ":" + std::to_string(row) + ": id unreadable"};
        ids.insert(*id);
    }
    return ids;
}

// Every table under `root`: cells split at commas (the tables hold no quoted cells).
Engine::Result<std::map<std::string, DevTable, std::less<>>> LoadTables(const std::filesystem::path& root) {
    std::map<std::string, DevTable, std::less<>> tables;
    std::error_code error;
    // The error_code overloads report a listing failure through `error` instead of throwing. A
    // failure also ends the loop, so `error` has to be tested after it, or a half-read tree would
    // pass as complete.
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".csv") continue;
        std::ifstream in(it->path());
        if (!in) return Engine::Error{1, "cannot read " + it->path().string()};
        std::string line;
        std::getline(in, line);
        std::vector<std::string> columns = SplitLine(line);
        std::vector<DevTable::Row> rows;
        while (std::getline(in, line)) {
            // Files with CRLF line ends leave a '\r' on the line; removed here, it cannot stick to
            // the last cell, and a line holding nothing else counts as blank.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) rows.push_back(SplitLine(line));
        }
        // generic_string writes '/' on every platform, so keys in the handlers match on Windows
        // too.
        std::string key = std::filesystem::relative(it->path(), root).replace_extension().generic_string();
        tables.emplace(std::move(key), DevTable(std::move(columns), std::move(rows)));
    }
    if (error) return Engine::Error{1, "cannot list " + root.string() + ": " + error.message()};
    return tables;
}

}  // namespace

// Returns a reference into `row`, or to the shared empty string when the column is unknown or the
// row is too short. The reference is good only while the row lives.
const std::string& DevTable::Text(const Row& row, std::string_view column) const {
    static const std::string none;
    for (std::size_t i = 0; i < _columns.size(); ++i)
        if (_columns[i] == column) return i < row.size() ? row[i] : none;
    return none;
}

// from_chars stops at the first character that does not fit and leaves `value` alone on failure:
// "12.5" gives 12, "abc" gives the initial 0.
int DevTable::Int(const Row& row, std::string_view column) const {
    const std::string& text = Text(row, column);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double DevTable::Number(const Row& row, std::string_view column) const {
    const std::string& text = Text(row, column);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Scans the rows in file order and converts each id on the way, so the cost grows with the table.
const DevTable::Row* DevTable::FindById(int id) const {
    for (const Row& row : _rows)
        if (Int(row, "id") == id) return &row;
    return nullptr;
}

// The map's transparent comparison lets a string_view be looked up without building a string.
const DevTable* GameData::Table(std::string_view key) const {
    auto found = _tables.find(key);
    return found == _tables.end() ? nullptr : &found->second;
}

// Load demands a file for each name listed here, so adding a name makes that .csv mandatory.
const std::vector<std::string>& GameData::IdTables() {
    static const std::vector<std::string> tables = {"card", "chara", "item", "deck"};
    return tables;
}

// False both for an id that is not in the table and for a table name outside IdTables.
bool GameData::Has(const std::string& table, int id) const {
    auto found = _ids.find(table);
    return found != _ids.end() && found->second.count(id) != 0;
}

// Everything is gathered in a local object and the first error returns at once, so a caller gets
// either the full data or an error.
Engine::Result<GameData> GameData::Load(const std::string& masterRoot) {
    GameData data;
    if (masterRoot.empty()) return data;
    for (const char* kind : {"main", "daily"}) {
        auto stages = LoadStages(std::filesystem::path(masterRoot) / "quest" / (std::string(kind) + ".csv"));
        if (!stages) return stages.GetError();
        data._stages[kind] = std::move(stages).Value();
    }
    for (const auto& table : IdTables()) {
        auto ids = LoadIds(std::filesystem::path(masterRoot) / (table + ".csv"));
        if (!ids) return ids.GetError();
        data._ids[table] = std::move(ids).Value();
    }
    // This sweep takes in the quest and id files again, so their other columns can be reached
    // through Table.
    auto tables = LoadTables(masterRoot);
    if (!tables) return tables.GetError();
    data._tables = std::move(tables).Value();
    return data;
}

const DevQuestStage* GameData::FindStage(const std::string& kind, int id) const {
    auto table = _stages.find(kind);
    if (table == _stages.end()) return nullptr;
    auto stage = table->second.find(id);
    return stage == table->second.end() ? nullptr : &stage->second;
}

}  // namespace Tools
