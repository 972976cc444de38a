#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Base/Result.h"
#include "devserver/api/GameApi.h"
#include "devserver/api/PlayerState.h"
#include "devserver/api/PlayerStore.h"

// The players of the dev server across restarts: one JSON file, replaced whole after each change.
// It holds the players' common and session keys (so a session outlives a restart and a resend is
// answered), so it is readable by its owner only and its contents are never logged.
namespace Tools::StateFile {

using Json = nlohmann::ordered_json;

struct Contents {
    PlayerStore players;
    PlayerState states;
    std::map<std::string, DevLedger> ledgers;
    // The kept answers of the API side, oldest first, as GameApi writes them.
    Json replays = Json::array();
};

Json Write(const PlayerStore& players, const PlayerState& states,
           const std::map<std::string, DevLedger>& ledgers, Json replays = Json::array());
Engine::Result<Contents> Read(const Json& json);

// None when there is no file yet; an unreadable file is an error (it is never overwritten then).
Engine::Result<std::optional<Contents>> Load(const std::string& path);
// Written beside `path` and renamed over it, so a reader sees the old file or the new one.
Engine::Status Save(const std::string& path, const Json& json);

}  // namespace Tools::StateFile
