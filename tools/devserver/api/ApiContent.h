#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "devserver/api/GameData.h"

namespace Tools {

// What the dev content gives the API side beyond the master tables, from <root>/api/<group>.json.
// "account.json": {"newPlayer": a whole User, "states": {name: members replacing the new
// player's}}.
class ApiContent {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::string_view NEW_PLAYER = "new";

    // Reads the files under `apiRoot`. Every master id they name must be a row of `data`; the
    // error names the file, the state and the id.
    static Engine::Result<ApiContent> Load(const std::string& apiRoot, const GameData& data);
    // Checks one account document as Load does; `file` names it in the error.
    static Engine::Result<ApiContent> FromAccount(const Json& account, const GameData& data,
                                                  const std::string& file);

    // The User of a player made in `state` ("new" or one of the named states); none for an
    // unknown name. Without content a new player is an empty User.
    [[nodiscard]] std::optional<Json> StartingUser(std::string_view state) const;
    [[nodiscard]] bool HasState(std::string_view state) const;

    // "friend.json": {"npcs": [friend records: playerId, nickName, ..., cardId (a master card),
    // levelId, eventPoint: their score in event rankings, loginAgo: seconds from their last login to
    // now], "crowd": {"prefix", "count", "nickName", "cards": [master cards], "titles": [master
    // trophies, worn in turn], "eventPoints": {"top", "bottom"}: falling down the crowd}: that many
    // more NPCs,
    // "relations": {account state: {"friends": n, "received": m}}: a player made in that state has
    // the first n crowd NPCs as friends and requests from the next m}: players that are never
    // registered, found by search, taking requests at once.
    Engine::Status AddFriends(const Json& friends, const GameData& data, const std::string& file);
    [[nodiscard]] const std::vector<Json>& Npcs() const { return _npcs; }
    [[nodiscard]] const Json* FindNpc(std::string_view playerId) const;
    // The relations a player made in `state` starts with, by NPC id.
    [[nodiscard]] std::map<std::string, int, std::less<>> StartingRelations(std::string_view state) const;

    // "shop.json": {"gachaInformation": [gacha notices: id, title, typeId (an information type),
    // referenceId (the gacha described), isImportant, thumbnail, content, osType (0: every device),
    // priority, displayAt, startAt, endAt]}.
    Engine::Status AddShop(const Json& shop, const GameData& data, const std::string& file);
    [[nodiscard]] const std::vector<Json>& GachaInformation() const { return _gachaInformation; }
    // "shop.json" may add {"gachaDirection": {"weights": [six weights of the duel kinds 0 to 5]}};
    // without it every draw has no duel.
    [[nodiscard]] const std::vector<double>& GachaDirectionWeights() const { return _gachaDirectionWeights; }

    // "event.json": {"loginBonus": {"dayTurn": "HH:mm:ss" (when the game day turns),
    // "beginnerMasterId", "beginnerDays" (game days from registration), "birthday": "charaBirthday"
    // (the day of the birthday setting's character, within the bonus's term), "states": [the
    // account states whose players receive them]}}.
    Engine::Status AddEvent(const Json& event, const GameData& data, const std::string& file);
    [[nodiscard]] const Json& LoginBonusRules() const { return _loginBonusRules; }
    // "event.json" may add {"story": {"dayTurn": "HH:mm:ss" (when an event day turns),
    // "rankingPageSize" (rows of a ranking page, above 0), "rankingPageStarts": [the first rank of
    // pages 1, 2, ..., rising from 1]}}: the story event's login and ranking.
    [[nodiscard]] const Json& StoryEventRules() const { return _storyEventRules; }

    // "patrol.json": {"rarityWeights": [{"rarityId" (a row of treasure/rarity), "weight"}]}: how
    // often a finished patrol brings each rarity; the weights add up to more than 0.
    Engine::Status AddPatrol(const Json& patrol, const GameData& data, const std::string& file);
    [[nodiscard]] const Json& PatrolRarityWeights() const { return _patrolRarityWeights; }

    // "battle.json": {"boosts": [{"battlePoint", "multiplier"}]}: the rehearsal boosts, each a BP
    // price above 0 and the multiplier of the team's power it buys (the detail page's bundle
    // carries the same file); optionally "specials": {"draws", "drawsWithItem"}: how many special
    // rehearsals an event win may bring up, without and with the special-encounter item in effect
    // (0 and up; 1 and 2 when absent).
    Engine::Status AddBattle(const Json& battle, const std::string& file);
    // The multiplier the BP put in buys; none for a price the list does not offer.
    [[nodiscard]] std::optional<int> BoostMultiplier(int battlePoint) const;
    struct SpecialRehearsals {
        int draws = 1;
        int drawsWithItem = 2;
    };
    [[nodiscard]] SpecialRehearsals SpecialRehearsalRules() const { return _specials; }

    // "quest.json": {"jewelRoll": {"entries", "rarity", "number"}}, each {"min", "max"}: what a
    // practice turn's card drops per kind (normal, synchro, skill): entries (0 to 8) of a rarity
    // the item master has jewels of, each of a number from 1. Without the file, one to two
    // entries of rarity 1 to 3, one to three each.
    struct Range {
        int min = 0;
        int max = 0;
    };
    struct JewelRoll {
        Range entries{1, 2};
        Range rarity{1, 3};
        Range number{1, 3};
    };
    Engine::Status AddQuest(const Json& quest, const GameData& data, const std::string& file);
    [[nodiscard]] const JewelRoll& JewelRollRules() const { return _jewelRoll; }

private:
    JewelRoll _jewelRoll;
    std::map<int, int> _boosts;
    SpecialRehearsals _specials;
    Json _patrolRarityWeights = Json::array();
    Json _loginBonusRules = Json::object();
    Json _storyEventRules = Json::object();
    std::vector<Json> _gachaInformation;
    std::vector<double> _gachaDirectionWeights{1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::vector<Json> _npcs;
    std::size_t _crowdStart = 0;
    Json _relations = Json::object();
    Json _newPlayer = Json::object();
    std::map<std::string, Json, std::less<>> _states;
};

}  // namespace Tools
