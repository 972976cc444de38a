#pragma once

#include <optional>
#include <vector>

#include "Json/Json.h"

namespace Logic {

// The result block of a rehearsal play; screens read the first element of each list.
struct Battle {
    // One fired team skill, as its master row.
    struct BattleSkillList {
        Engine::OptionalText splitKey;
        int id = 0;
        Engine::OptionalText name;
        Engine::OptionalText description;
        int category = 0;
        int priority = 0;
        int charaId1 = 0;
        int charaId2 = 0;
        int charaId3 = 0;
        int charaId4 = 0;
        Engine::OptionalText createdAt;
        Engine::OptionalText updatedAt;
    };
    struct BattleSkill {
        std::optional<std::vector<BattleSkillList>> list;
    };
    struct BattleResult {
        bool isWin = false;
        int addEventPoint = 0;
    };

    std::optional<std::vector<BattleSkill>> Skill;
    std::optional<std::vector<BattleResult>> Result;
};
ENGINE_JSON_RECORD(Battle::BattleSkillList, splitKey, id, name, description, category, priority, charaId1,
                   charaId2, charaId3, charaId4, createdAt, updatedAt)
ENGINE_JSON_RECORD(Battle::BattleSkill, list)
ENGINE_JSON_RECORD(Battle::BattleResult, isWin, addEventPoint)
ENGINE_JSON_RECORD(Battle, Skill, Result)

}  // namespace Logic
