#include "devserver/api/GameData.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tools {
namespace {

std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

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
        for (int i = 1; i <= 3; ++i) {
            auto chara = read("charaId" + std::to_string(i));
            if (!chara || *chara == 0) continue;
            stage.partners.push_back({*chara, read("charaAttribute" + std::to_string(i)).value_or(0),
                                      read("charaTextureId" + std::to_string(i)).value_or(0)});
        }
        stages[stage.id] = std::move(stage);
    }
    return stages;
}

}  // namespace

Engine::Result<GameData> GameData::Load(const std::string& masterRoot) {
    GameData data;
    if (masterRoot.empty()) return data;
    for (const char* kind : {"main", "daily"}) {
        auto stages = LoadStages(std::filesystem::path(masterRoot) / "quest" / (std::string(kind) + ".csv"));
        if (!stages) return stages.GetError();
        data._stages[kind] = std::move(stages).Value();
    }
    return data;
}

const DevQuestStage* GameData::FindStage(const std::string& kind, int id) const {
    auto table = _stages.find(kind);
    if (table == _stages.end()) return nullptr;
    auto stage = table->second.find(id);
    return stage == table->second.end() ? nullptr : &stage->second;
}

}  // namespace Tools
