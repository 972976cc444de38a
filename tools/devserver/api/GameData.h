#pragma once

#include <map>
#include <optional>
#include <string>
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

// The dev game tables the API side hands out and checks ids against.
class GameData {
public:
    // Reads the quest tables under `masterRoot` ("quest/main.csv", "quest/daily.csv"). An empty
    // root loads nothing: every id is unknown.
    static Engine::Result<GameData> Load(const std::string& masterRoot);

    // `kind`: "main" or "daily".
    [[nodiscard]] const DevQuestStage* FindStage(const std::string& kind, int id) const;

private:
    std::map<std::string, std::map<int, DevQuestStage>> _stages;
};

}  // namespace Tools
