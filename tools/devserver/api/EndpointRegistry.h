#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/api/ApiContent.h"
#include "devserver/api/GameData.h"
#include "devserver/api/PlayerState.h"
#include "devserver/api/PlayerStore.h"

namespace Tools {

// How a request proves who sends it.
enum class ApiKind {
    NoPlayer,   // device id only
    Register,   // X-MASK-DATA
    Authorize,  // a known player id and X-MASK-DATA
    Login,      // X-AUTHORIZATION under the common key and X-MASK-DATA
    Session,    // X-SIGNATURE under the session key
};

// A refused call: its code and text; nothing it would have changed is kept.
struct ApiRefusal {
    int code;
    std::string ed;
};

// What a handler gets of one authenticated call.
struct ApiCall {
    using Json = nlohmann::ordered_json;

    const Json& post;
    // The GUID of the mask data (empty for kinds without one).
    const std::string& guid;
    const std::string& deviceId;
    // The caller, once known (the register handler sets it).
    DevPlayer*& player;
    PlayerStore& players;
    // Answered by "resource/get".
    const std::string& resourceVersion;
    const GameData& data;
    PlayerState& states;
    const ApiContent& content;
    // The state the content makes a registering player in.
    const std::string& newPlayerState;
    // Answer headers the handler adds.
    std::vector<std::pair<std::string, std::string>>& headers;
    // The answer's server time ("yyyy-MM-dd HH:mm:ss").
    const std::string& now;
    // Drops and draws; its seed is a test control, so answers repeat.
    std::mt19937_64& random;

    // The caller's held User and the profile-plus-blocks form of an answer's User.
    Json& User() { return states.Of(player->playerId).user; }
    Json ChangedUser(Json blocks) { return states.ChangedUser(*player, std::move(blocks)); }
};

// The payload of a good answer, or a refusal.
struct ApiAnswer {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    std::optional<ApiRefusal> refusal;

    static ApiAnswer Refuse(int code, std::string ed) {
        return ApiAnswer{{}, ApiRefusal{code, std::move(ed)}};
    }
};

using ApiHandler = std::function<ApiAnswer(ApiCall& call)>;

struct ApiEndpoint {
    std::string name;
    ApiKind kind;
    ApiHandler handler;
};

// Every endpoint the API side answers, in registration order; each handler group adds its own.
class EndpointRegistry {
public:
    void Add(std::string name, ApiKind kind, ApiHandler handler) {
        _endpoints.push_back({std::move(name), kind, std::move(handler)});
    }
    [[nodiscard]] const std::vector<ApiEndpoint>& All() const { return _endpoints; }
    [[nodiscard]] const ApiEndpoint* Find(std::string_view name) const {
        for (const auto& endpoint : _endpoints)
            if (endpoint.name == name) return &endpoint;
        return nullptr;
    }

    // The registry of all groups, built once.
    static const EndpointRegistry& Game();

private:
    std::vector<ApiEndpoint> _endpoints;
};

}  // namespace Tools
