#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"

namespace Tools {

// Built-in resources written from the master sources, below the package's resources folder.
inline constexpr std::string_view BUILTIN_CHARA = "master/chara";
inline constexpr std::string_view BUILTIN_LASTNAME = "master/lastname";
inline constexpr std::string_view BUILTIN_FIRSTNAME = "master/firstname";

// One table of the master bundle as the content converts it, read back as the client reads it.
struct MasterTableKind {
    // The table key; "#" stands for a decimal number ("chara/love/#" is the family of character
    // love tables, "quest/event/talk/story/event#/#" the talks of each story event).
    std::string_view pattern;
    std::string_view recordName;
    std::uint32_t recordSize;
    // The master bytes of a CSV source, or the error naming table, line and column.
    Engine::Result<std::vector<std::uint8_t>> (*convert)(std::string_view tableKey, std::string_view csv);
    // Loads the bytes into the client's keyed table; the failure's text or empty.
    std::string (*load)(std::string_view tableKey, const std::vector<std::uint8_t>& bytes);
    // The ids of the table's rows and the values of one integer column, in file order.
    std::vector<std::int64_t> (*column)(const std::vector<std::uint8_t>& bytes, std::string_view column);
};

// Every master table the client loads.
std::span<const MasterTableKind> MasterTableKinds();
// The kind whose pattern the key matches, or null.
const MasterTableKind* FindMasterTableKind(std::string_view tableKey);

struct MasterContent {
    std::map<std::string, std::vector<std::uint8_t>> tables;    // table key → bytes
    std::map<std::string, std::vector<std::uint8_t>> builtIns;  // resource path → file bytes
};

// Converts and checks the sources of a master folder: "<key>.csv" sources (header = the record's
// column names) and ready "<key>.bytes" tables. Checks every table's record size, keys, text
// widths and the references between tables; the first fault fails with the table, line and column.
// Writes the built-in resources when their tables are present.
Engine::Result<MasterContent> BuildMasterContent(
    const std::map<std::string, std::string>& csvSources,
    const std::map<std::string, std::vector<std::uint8_t>>& byteSources);

// Fails naming the first table of the client's accessor catalogue of which the content has no
// table (for a numbered or per-event family: not one number). Tables the catalogue does not name
// already fail BuildMasterContent.
Engine::Status CheckEveryCatalogueTable(const MasterContent& content);
// Every product the payment sandbox sells has its "product" row (by androidProductId), so a
// purchase finds its revenue event token.
Engine::Status CheckProductRows(const MasterContent& content,
                                const std::vector<std::string>& storeProductIds);

// Checks a story script as the story player reads it: every header column is a script column and
// every line reads.
Engine::Status CheckStoryScript(std::string_view name, std::string_view text);

}  // namespace Tools
