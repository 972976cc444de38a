/*
 * Supplies the profile pagers with table rows and pictures. LoadCharaTable sorts the rows by id,
 * and Find and Step then work on that sorted list, returning copies, so a page turn moves to the
 * neighbouring id.
 */
#include "ui/gallan/GallanProfileParts.h"

#include <algorithm>

#include "Assets/Sprite.h"
#include "Assets/TextAsset.h"
#include "Core/Resources.h"
#include "UI/Image.h"
#include "masterdata/parsers/CSVParser.h"

namespace Components::GallanProfileParts {

std::vector<DTO::DTOChara> LoadCharaTable() {
    auto table = Engine::Resources::Load<Engine::TextAsset>(CHARA_TABLE);
    Zelvin::DTO::CSVParser<DTO::DTOChara> parser;
    auto rows = parser.Parse(table ? table->Text() : std::string());
    // Rows with equal ids keep their table order, and Find returns the first of them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

DTO::DTOChara Find(const std::vector<DTO::DTOChara>& table, int id) {
    auto at = std::find_if(table.begin(), table.end(), [id](const auto& row) { return row.id == id; });
    if (at != table.end()) return *at;
    return table.empty() ? DTO::DTOChara{} : table.front();
}

DTO::DTOChara Step(const std::vector<DTO::DTOChara>& table, int currentId, int delta) {
    if (table.empty()) return {};
    const auto count = static_cast<int>(table.size());
    auto at = std::find_if(table.begin(), table.end(),
                           [currentId](const auto& row) { return row.id == currentId; });
    const int index = at == table.end() ? 0 : static_cast<int>(at - table.begin());
    // The second "+ count" keeps the index from going negative, as % keeps the sign in C++. With 5
    // rows, index 0 and delta -1: -1 % 5 is -1, plus 5 is 4, the last row. An unknown id counts
    // from index 0.
    return table[static_cast<std::size_t>(((index + delta) % count + count) % count)];
}

void ShowPicture(const Engine::ObjectRef<Engine::Image>& ref, const std::string& path) {
    auto* image = ref.Get();
    if (!image) return;
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

}  // namespace Components::GallanProfileParts
