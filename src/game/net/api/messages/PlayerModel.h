#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Json/Json.h"

namespace API {
struct Gift;
}

// The player model as the API records and the API front see it.
// FIXME: the player model is not built yet. Until it is, its record types are the JSON objects as
// the server sent them, and LocalData below holds only what the API front touches, in memory.
// The model's own types and LocalData replace everything in this header.
namespace API::Model {

using User = Engine::Json;
using UserBadge = Engine::Json;
using Reward = Engine::Json;
using Battle = Engine::Json;
using Friend = Engine::Json;
using Present = Engine::Json;
using PotentialD = Engine::Json;
using Card = Engine::Json;
using Deck = Engine::Json;

// FIXME: the settings record; only the API base address for now.
struct Url {
    // The API base address; endpoint names are appended after a "/".
    std::string apiServerUrl;
};

// FIXME: the running game's state, as far as the API front uses it; Save counts instead of writing
// the session cache.
struct LocalData {
    static std::optional<Model::User> User;
    static std::vector<::API::Gift> Gift;
    static bool showReviewPopup;
    // None until the settings file was read.
    static std::optional<Model::Url> Url;
    static int saveCount;

    static void Save() { ++saveCount; }
    static void Reset();
};

// Merges the partial User of an answer into the held one.
// FIXME: each top-level block of `changes` replaces the held block; the model's merge updates rows
// by key inside the lists and runs the update delegate.
void UpdateValue(Model::User& held, const Model::User& changes);
// Sets `eventId` on every row of Quest.Event.Stage, then Quest.Event.Talk; absent blocks and
// lists are skipped.
void SetEventIdToEventQuest(Model::User& user, int eventId);
// Sets `eventId` on every row of Battle.Event.Raid, Battle.Event.Stage, then Battle.Event.Reward.
void SetEventIdToEventBattleData(Model::User& user, int eventId);

}  // namespace API::Model
