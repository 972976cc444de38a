/*
 * Reads a story script into rows and refuses a bad one with a message that names the place. Read
 * splits the text into numbered lines, compares each line's cell count with the header, lets the
 * table parser build the rows, and then checks ids and the special cells. The Parse functions
 * return no value for a malformed cell, and Read turns that into a ParseFailedException. Lines and
 * parsed rows are matched by position, so both must skip the same empty lines.
 */
#include "story/StoryScriptReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "masterdata/parsers/CSVParser.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story {

namespace {

// Removed before splitting, because it would otherwise stick to the first header name and that
// column would not be found.
constexpr std::string_view BOM = "\xEF\xBB\xBF";

// The text is a view into the script, so a Line must not outlive it.
struct Line {
    int number = 0;  // 1-based line of the file
    std::string_view text;
};

// Non-empty lines with their file line numbers; CR LF is one break, a lone CR or LF is one too,
// as the table reader cuts them.
std::vector<Line> NumberedLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        if (i > start) lines.push_back({number, text.substr(start, i - start)});
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        ++number;
        start = i + 1;
    }
    return lines;
}

// The column comes in zero-based and is printed one-based: row 4, column 1, name "id" and cell "7"
// begin the text with "row 4, column 2 (id), cell "7": ". An empty name leaves out the brackets.
[[noreturn]] void Fail(int row, std::size_t column, std::string_view name, std::string_view cell,
                       std::string_view reason) {
    std::string text = "row " + std::to_string(row) + ", column " + std::to_string(column + 1);
    if (!name.empty()) text += " (" + std::string(name) + ")";
    text += ", cell \"" + std::string(cell) + "\": " + std::string(reason);
    throw DTO::ParseFailedException(text);
}

std::string_view Trim(std::string_view text) {
    // The cast matters: isspace is undefined for negative values, which bytes of non-ASCII text
    // can be where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view piece) {
    piece = Trim(piece);
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end is compared too:
    // "12a" is refused rather than read as 12. A value out of range is refused as well.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

// The first piece of a cell that is no number, for the failure text.
template <class Number>
std::string FirstBadPiece(const std::vector<std::string>& pieces, bool emptyIsFine) {
    // emptyIsFine must match the parser that refused the cell; ParseZoom skips empty pieces, while
    // ParseIdList does not.
    for (const auto& piece : pieces) {
        if (emptyIsFine && piece.empty()) continue;
        if (!ReadNumber<Number>(piece)) return piece;
    }
    return {};
}

std::string NotANumber(std::string_view piece) {
    return "\"" + std::string(piece) + "\" is not a number";
}

}  // namespace

// Pieces are x, y and scale by position, and an empty piece keeps that field's default. Pieces
// after the third must still be numbers but are not stored.
std::optional<StoryZoom> StoryScriptReader::ParseZoom(std::string_view cell) {
    StoryZoom zoom;
    if (cell.empty()) return zoom;
    const auto pieces = StoryUtil::SplitKeepEmpty(cell);
    float* targets[] = {&zoom.x, &zoom.y, &zoom.scale};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        const auto value = ReadNumber<float>(pieces[i]);
        if (!value) return std::nullopt;
        if (i < std::size(targets)) *targets[i] = *value;
    }
    return zoom;
}

std::optional<std::vector<int>> StoryScriptReader::ParseIdList(std::string_view cell) {
    std::vector<int> ids;
    for (const auto& piece : StoryUtil::SplitList(cell)) {
        const auto id = ReadNumber<int>(piece);
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

// Missing numbers count as 0 and those after the second are ignored: a single 5 gives (5, 0).
std::optional<std::pair<int, int>> StoryScriptReader::ParseXy(std::string_view cell) {
    const auto numbers = ParseIdList(cell);
    if (!numbers) return std::nullopt;
    return std::pair{numbers->size() > 0 ? (*numbers)[0] : 0, numbers->size() > 1 ? (*numbers)[1] : 0};
}

// Case and outer spaces do not matter, so " Shake " is shake. An empty cell means none, but an
// unknown word gives no value, so Read can report it.
std::optional<BoxEffectType> StoryScriptReader::ParseBoxEffect(std::string_view cell) {
    std::string lower(Trim(cell));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.empty() || lower == "none") return BoxEffectType::none;
    if (lower == "shake") return BoxEffectType::shake;
    return std::nullopt;
}

std::vector<::DTO::DTODefaultStory> StoryScriptReader::Read(std::string_view text) {
    if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
    const std::vector<Line> lines = NumberedLines(text);
    if (lines.empty()) Fail(1, 0, {}, {}, "the script is empty");

    const auto keys = DTO::Detail::SplitValues(lines.front().text);
    // Checked before the parser runs, so the error carries the file's line number, which counts
    // empty lines too.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto vals = DTO::Detail::SplitValues(lines[i].text);
        if (vals.size() != keys.size()) {
            // The first column that is missing or too many. With 5 headers, 3 cells point to
            // column 4 with an empty cell, and 7 cells point to column 6 with its content.
            const std::size_t column = std::min(keys.size(), vals.size());
            Fail(lines[i].number, column, {}, vals.size() > keys.size() ? vals[column] : std::string_view(),
                 DTO::Detail::ValsLengthMessage(keys.size(), vals.size()));
        }
    }

    std::vector<::DTO::DTODefaultStory> rows =
        DTO::CSVParser<::DTO::DTODefaultStory>().Parse(std::string(text));

    // Header position of a column, or none when the script leaves it out (it then reads empty).
    auto columnOf = [&keys](std::string_view name) -> std::optional<std::size_t> {
        const auto it = std::ranges::find(keys, name);
        if (it == keys.end()) return std::nullopt;
        return static_cast<std::size_t>(it - keys.begin());
    };
    const auto idColumn = columnOf("id");
    const auto zoomColumn = columnOf("zoom");
    const auto goToColumn = columnOf("goTo");
    const auto xyColumn = columnOf("fontImgXy");
    const auto boxColumn = columnOf("boxEffect");

    std::map<int, int> firstRowOfId;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const int number = lines[r + 1].number;
        const auto vals = DTO::Detail::SplitValues(lines[r + 1].text);
        const auto cell = [&vals](std::optional<std::size_t> column) {
            return column ? vals[*column] : std::string_view();
        };
        if (const auto [it, added] = firstRowOfId.emplace(row.id, number); !added) {
            Fail(number, idColumn.value_or(0), "id", cell(idColumn),
                 "id " + std::to_string(row.id) + " repeats row " + std::to_string(it->second));
        }
        // The parsed values are dropped here; the row keeps its text, and the check only makes a
        // bad cell fail at loading. A script without this column passes, since an empty cell is
        // valid.
        if (!ParseZoom(row.zoom)) {
            Fail(number, zoomColumn.value_or(0), "zoom", row.zoom,
                 NotANumber(FirstBadPiece<float>(StoryUtil::SplitKeepEmpty(row.zoom), true)));
        }
        if (!ParseIdList(row.goTo)) {
            Fail(number, goToColumn.value_or(0), "goTo", row.goTo,
                 NotANumber(FirstBadPiece<int>(StoryUtil::SplitList(row.goTo), false)));
        }
        if (!ParseXy(row.fontImgXy)) {
            Fail(number, xyColumn.value_or(0), "fontImgXy", row.fontImgXy,
                 NotANumber(FirstBadPiece<int>(StoryUtil::SplitList(row.fontImgXy), false)));
        }
        if (!ParseBoxEffect(row.boxEffect)) {
            Fail(number, boxColumn.value_or(0), "boxEffect", row.boxEffect,
                 "the box effect is none or shake");
        }
    }
    return rows;
}

}  // namespace Zelvin::Game::Story
