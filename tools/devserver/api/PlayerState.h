#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "devserver/api/HomeApi.h"
#include "devserver/api/PlayerStore.h"

namespace Tools {

// One player's game state on the dev server, beside the identity in PlayerStore.
struct DevGameState {
    static constexpr int START_ACTION_POINT = 100;

    int actionPoint = START_ACTION_POINT;
    // The stage of the unfinished practice game, with its kind ("main", "daily").
    std::optional<int> playingStage;
    std::string playingKind;
    int playedTurns = 0;
    std::set<int> clearedStages;
    // The player's User as the client's model reads it; the profile comes from the identity.
    nlohmann::ordered_json user = nlohmann::ordered_json::object();
    // The present box, settings, banners and badge of the home screen.
    DevHomeState home;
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

    // The whole User of `player`: the held state with the profile the identity keeps.
    nlohmann::ordered_json WholeUser(const DevPlayer& player) {
        nlohmann::ordered_json user = Of(player.playerId).user;
        user["playerId"] = player.playerId;
        user["nickName"] = player.nickName;
        user["lastName"] = player.lastName;
        user["firstName"] = player.firstName;
        user["tutorialAt"] = player.tutorialAt;
        return user;
    }

private:
    std::map<std::string, DevGameState, std::less<>> _states;
};

}  // namespace Tools
