#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Result.h"

namespace Tools {

// One quest stage as the master table gives it.
struct DevQuestStage {
    int id = 0;
    // AP the prepare spends.
    int cost = 0;
    int turnLimit = 0;
    // {charaId, attributeId, textureId} of each partner, in order.
    std::vector<std::vector<int>> partners;
};

// One master table as text cells, for the handlers that read a few columns of it.
class DevTable {
public:
    using Row = std::vector<std::string>;

    DevTable() = default;
    DevTable(std::vector<std::string> columns, std::vector<Row> rows)
        : _columns(std::move(columns)), _rows(std::move(rows)) {}

    [[nodiscard]] const std::vector<Row>& Rows() const { return _rows; }
    // The cell of `column` in `row`: "" when the table has no such column.
    [[nodiscard]] const std::string& Text(const Row& row, std::string_view column) const;
    // The cell as a whole number; 0 when it is empty or not one. Decimal cells read their whole part.
    [[nodiscard]] int Int(const Row& row, std::string_view column) const;
    [[nodiscard]] double Number(const Row& row, std::string_view column) const;
    // The first row whose "id" is `id`.
    [[nodiscard]] const Row* FindById(int id) const;

private:
    std::vector<std::string> _columns;
    std::vector<Row> _rows;
};

// The dev game tables the API side hands out and checks ids against.
class GameData {
public:
    // Reads the quest tables under `masterRoot` ("quest/main.csv", "quest/daily.csv"). An empty
    // root loads nothing: every id is unknown.
    static Engine::Result<GameData> Load(const std::string& masterRoot);

    // `kind`: "main" or "daily".
    [[nodiscard]] const DevQuestStage* FindStage(const std::string& kind, int id) const;
    // Whether the master table `table` ("card", "chara", "item", "deck") has the row `id`.
    [[nodiscard]] bool Has(const std::string& table, int id) const;
    // The tables Has answers for.
    static const std::vector<std::string>& IdTables();
    // Any master table by its key, the path under the root without ".csv" ("level",
    // "gacha/common/2"); none when the root has no such file.
    [[nodiscard]] const DevTable* Table(std::string_view key) const;

private:
    std::map<std::string, DevTable, std::less<>> _tables;
    std::map<std::string, std::map<int, DevQuestStage>> _stages;
    std::map<std::string, std::set<int>, std::less<>> _ids;
};

}  // namespace Tools
