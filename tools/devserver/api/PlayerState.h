#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/api/HomeApi.h"
#include "devserver/api/PlayerStore.h"

namespace Tools {

// The member of the held User that keeps the diamond history (Wallet); never part of an answer.
inline constexpr const char* DIAMOND_HISTORY_MEMBER = "DiamondHistory";

// The login bonuses a player has had: whether the content's rules grant them to this player, the
// game day of the last login that counted, the registration time (the beginner bonus counts from
// it) and the days counted so far by bonus master.
struct DevLoginBonusState {
    bool granted = false;
    std::string lastGameDay;
    std::string registeredAt;
    std::map<int, int> days;
    // A test control: the lists the next logins answer instead of the day's grants.
    std::optional<nlohmann::ordered_json> forced;
};

// One player's game state on the dev server, beside the identity in PlayerStore.
struct DevGameState {
    // The stage of the unfinished practice game, with its kind ("main", "daily").
    std::optional<int> playingStage;
    std::string playingKind;
    // The event of an unfinished event quest (0 for the others).
    int playingEventId = 0;
    int playedTurns = 0;
    // The rolled game of the unfinished practice game and the cards played in it, turn 1 first;
    // a prepare of the same stage takes it up again.
    std::optional<nlohmann::ordered_json> playingGame;
    std::vector<int> playedCards;
    // The turn of the unfinished game that runs into an event raid (0: none).
    int playingHitTurn = 0;
    // Controls of every practice game rolled while set, for tests: the turn that runs into an
    // event raid (event quests; 0 never; none: the stage's battleRate decides), and a synchro
    // gauge that starts one point short of full.
    std::optional<int> raidHitTurn;
    bool nearFullGauge = false;
    std::set<int> clearedStages;
    // The player's User as the client's model reads it; the profile comes from the identity.
    nlohmann::ordered_json user = nlohmann::ordered_json::object();
    // Friend relations by the other player's id, as this player sees them: 1 request sent,
    // 2 request received, 3 friends.
    std::map<std::string, int, std::less<>> friends;
    // The server day ("yyyy-MM-dd") of the last login to each event, by event id.
    std::map<int, std::string> eventLogins;
    // The behaviour log lines the client sent, oldest first.
    std::vector<std::string> behaviorLog;
    // The present box, settings, banners and badge of the home screen.
    DevHomeState home;
    DevLoginBonusState loginBonus;

    // Friend gifts this player sent and received, oldest first: {"playerId" (the other player),
    // "sent", "at", "giftId", "point", "arrived" (a received gift once paid out)}.
    nlohmann::ordered_json gifts = nlohmann::ordered_json::array();
    // The open episodes of each story event, by event id: rows {id, masterId, viewedAt, updatedAt}.
    std::map<int, nlohmann::ordered_json> eventStories;
    // A test control: the outcomes (true: won) the next rehearsals take, first first, whatever the
    // team deals.
    std::vector<bool> rehearsalOutcomes;
};

// Game states by player id; a player's state is made on first use.
class PlayerState {
public:
    DevGameState& Of(std::string_view playerId) {
        auto found = _states.find(playerId);
        if (found == _states.end()) found = _states.emplace(std::string(playerId), DevGameState{}).first;
        return found->second;
    }
    [[nodiscard]] const DevGameState* Find(std::string_view playerId) const {
        auto found = _states.find(playerId);
        return found == _states.end() ? nullptr : &found->second;
    }
    [[nodiscard]] const std::map<std::string, DevGameState, std::less<>>& All() const { return _states; }

    // A control of the whole server: the outcomes (true: won) the next rehearsals of any player take
    // once that player's own are used up, first first.
    std::vector<bool> rehearsalOutcomes;

    // The whole User of `player`: the held state with the profile the identity keeps and the
    // settings the home endpoints keep.
    nlohmann::ordered_json WholeUser(const DevPlayer& player) {
        const DevGameState& state = Of(player.playerId);
        nlohmann::ordered_json user = state.user;
        user.erase(DIAMOND_HISTORY_MEMBER);
        user["Setting"] = state.home.SettingRows();
        user["playerId"] = player.playerId;
        user["nickName"] = player.nickName;
        user["lastName"] = player.lastName;
        user["firstName"] = player.firstName;
        user["tutorialAt"] = player.tutorialAt;
        return user;
    }

    // The profile of `player` (the members a client copies from any answer's User) with the
    // changed `blocks` of an answer.
    nlohmann::ordered_json ChangedUser(const DevPlayer& player, nlohmann::ordered_json blocks) {
        static constexpr const char* PROFILE[] = {
            "playerId",        "nickName",         "lastName",    "firstName",        "introduction",
            "training",        "osType",           "story",       "friend",           "experience",
            "actionStock",     "actionRecoveryAt", "battleStock", "battleRecoveryAt", "questCharaId",
            "nominateCharaId", "tutorialAt",       "trophyId1",   "trophyId2",        "card",
            "flagLimitation"};
        const nlohmann::ordered_json whole = WholeUser(player);
        nlohmann::ordered_json user = nlohmann::ordered_json::object();
        for (const char* member : PROFILE)
            if (auto it = whole.find(member); it != whole.end()) user[member] = *it;
        for (auto& [name, value] : blocks.items())
            user[name] = std::move(value);
        return user;
    }

private:
    std::map<std::string, DevGameState, std::less<>> _states;
};

}  // namespace Tools
