/*
 * Fills a map of CSV tables with generated ones, all cut from one pattern text. The helpers turn
 * text into rows, find a column by its header name and read numbers; a missing table, column or
 * cell becomes an empty list or 0, so absent input leads to fewer tables and not to an error.
 * AddPatternTalks takes its character and stage ids from the same map it writes to, so the card,
 * event and stage tables must be in the map before the call.
 */
#include "content/TalkTables.h"

#include <cstdlib>

#include <cstdio>
#include <set>
#include <vector>

namespace Tools {
namespace {

// The typeId that selects the "birthday" talk folder; every other value selects "story".
constexpr int BIRTHDAY_EVENT = 2;

// Cuts at every comma, and quotes have no special meaning. Empty cells are kept, so "a,,b" gives
// three cells and "a," gives two.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// The views point into `text`, which must outlive them. Blank lines are dropped and a trailing
// carriage return is cut, so both line ending styles give the same lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The cells of `column` in each row of a table, or none when the table or column is missing.
std::vector<std::vector<std::string>> Rows(const std::map<std::string, std::string>& tables,
                                           const std::string& key) {
    // The header is row 0, so callers start their data loops at 1. The cells are copies, so they
    // don't depend on the table text afterwards.
    std::vector<std::vector<std::string>> rows;
    const auto found = tables.find(key);
    if (found == tables.end()) return rows;
    for (const auto line : Lines(found->second))
        rows.push_back(Split(line));
    return rows;
}

int Column(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

// A column of -1 from Column, a row that is too short and a cell that isn't a number all read as
// 0, which the callers treat as "no id".
int IntAt(const std::vector<std::string>& row, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= row.size()) return 0;
    return std::atoi(row[static_cast<std::size_t>(column)].c_str());
}

}  // namespace

void AddPatternTalks(std::map<std::string, std::string>& csvTables, std::string_view pattern) {
    const auto patternLines = Lines(pattern);
    if (patternLines.empty()) return;
    // The pattern's rows without their buff column, per buff.
    std::string header(patternLines[0].substr(patternLines[0].find(',') + 1));
    std::string rows[2];
    for (std::size_t i = 1; i < patternLines.size(); ++i) {
        const auto line = patternLines[i];
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;
        // Anything other than exactly "1" counts as 0.
        const int buff = line.substr(0, comma) == "1" ? 1 : 0;
        rows[buff] += std::string(line.substr(comma + 1)) + "\n";
    }
    // The set drops characters that have several cards, so each one is handled once per slot.
    std::set<int> charas;
    const auto cards = Rows(csvTables, "card");
    if (cards.empty()) return;
    const int charaColumn = Column(cards[0], "charaId");
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (const int chara = IntAt(cards[i], charaColumn); chara > 0) charas.insert(chara);
    // Each stage table with the folder of its talks: the main and daily ones, and each event's
    // (story or birthday by the event's type).
    std::vector<std::pair<std::string, std::string>> sources = {{"quest/main", "quest/main/talk/"},
                                                                {"quest/daily", "quest/daily/talk/"}};
    const auto events = Rows(csvTables, "event/master");
    for (std::size_t i = 1; i < events.size(); ++i) {
        const int id = IntAt(events[i], Column(events[0], "id"));
        const char* type =
            IntAt(events[i], Column(events[0], "typeId")) == BIRTHDAY_EVENT ? "birthday" : "story";
        sources.emplace_back("quest/event/stage/" + std::to_string(id),
                             std::string("quest/event/talk/") + type + "/event" + std::to_string(id) + "/");
    }
    for (const auto& [table, folder] : sources) {
        const auto stages = Rows(csvTables, table);
        if (stages.empty()) continue;
        const int idColumn = Column(stages[0], "id");
        for (std::size_t i = 1; i < stages.size(); ++i) {
            const int stage = IntAt(stages[i], idColumn);
            for (int slot = 1; slot <= 3; ++slot) {
                // A slot with id 0 has no partner, and a stage table without that column reads the
                // same way.
                if (IntAt(stages[i], Column(stages[0], "charaId" + std::to_string(slot))) == 0) continue;
                for (const int chara : charas)
                    for (int buff = 0; buff <= 1; ++buff) {
                        // The talk number: buff digit, stage in three digits, slot, character in two.
                        char number[32];
                        // For example buff 0, stage 7, slot 2 and character 5 give "1007205". The
                        // widths are minimums, so a longer id makes the number longer and is not
                        // cut.
                        std::snprintf(number, sizeof number, "%d%03d%d%02d", buff + 1, stage, slot, chara);
                        const std::string key = folder + number;
                        // A table already in the map wins, so a second call with the same input
                        // changes nothing. A buff value without pattern rows gets no table instead
                        // of one with only a header.
                        if (rows[buff].empty() || csvTables.count(key)) continue;
                        csvTables[key] = header + "\n" + rows[buff];
                    }
            }
        }
    }
}

}  // namespace Tools
