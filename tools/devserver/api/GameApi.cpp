/*
 * Answers the game client's POST calls from state held in memory. Install adds a route per
 * endpoint, each leading to State::Handle, which looks for a kept answer, applies injected
 * results, checks the caller, reads the body, runs the handler, then signs, keeps and records the
 * answer. PlatformRoute serves receipts and ledgers over the same players. One mutex guards the
 * shared state: Handle, PlatformRoute and the public setters and getters take it, while State's
 * other helpers expect it to be held. Game data has to be loaded before the API content that is
 * checked against it.
 */
#include "devserver/api/GameApi.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <variant>

#include "devserver/api/ApiCrypto.h"
#include "devserver/api/EndpointRegistry.h"
#include "devserver/api/StateFile.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view HEADER_REQUEST_ID = "X-REQUEST-ID";
constexpr std::string_view HEADER_PLAYER_ID = "X-PLAYER-ID";
constexpr std::string_view HEADER_DEVICE_ID = "X-DEVICE-ID";
constexpr std::string_view HEADER_ENCRYPTED = "X-ENCRYPTED";
constexpr std::string_view HEADER_MASK_DATA = "X-MASK-DATA";
constexpr std::string_view HEADER_AUTHORIZATION = "X-AUTHORIZATION";
constexpr std::string_view HEADER_SIGNATURE = "X-SIGNATURE";
constexpr std::string_view HEADER_ORBIX_SIGNATURE = "X-ORBIX-SIGNATURE";
constexpr std::string_view HEADER_RESOURCE_VERSION = "X-RESOURCE-VERSION";
constexpr std::string_view ANSWER_AUTHORIZATION_KEY = "x-authorization-key";
constexpr std::string_view ANSWER_SESSION_KEY = "x-session-key";
constexpr std::string_view ANSWER_SIGNATURE = "x-signature";
constexpr std::string_view ANSWER_ENCRYPTED = "X-ENCRYPTED";
constexpr std::size_t GUID_DIGITS = 32;
// Beyond this many kept answers the oldest is forgotten, and a resend of it would run as a new
// call.
constexpr std::size_t REPLAY_LIMIT = 10000;
constexpr std::uint64_t DEFAULT_SEED = 1;
// Kept answers written to the state file.
constexpr std::size_t PERSISTED_REPLAYS = 200;

// The answer envelope as the JSON writer would give it ({"r":..,"t":..,"ed":..,"d":..}, compact),
// written once into a buffer of its size: `d` is already JSON text.
std::string AnswerText(int r, const std::string& t, const std::string& ed, std::string_view d) {
    const std::string tText = Json(t).dump();
    const std::string edText = Json(ed).dump();
    const std::string rText = std::to_string(r);
    std::string out;
    // The fixed pieces take 22 characters, so the reserve of 24 plus the variable parts avoids
    // growing the buffer.
    out.reserve(24 + rText.size() + tText.size() + edText.size() + d.size());
    out += "{\"r\":";
    out += rText;
    out += ",\"t\":";
    out += tText;
    out += ",\"ed\":";
    out += edText;
    out += ",\"d\":";
    out += d;
    out += '}';
    return out;
}

using Endpoint = ApiEndpoint;
using Kind = ApiKind;

// Accepts 32 lowercase hex digits without hyphens. This also tells a correctly opened mask from
// garbage, since RSA decryption may yield random bytes for a bad cipher text.
bool IsGuid(std::string_view text) {
    if (text.size() != GUID_DIGITS) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Uses the time zone of the machine; the text is 19 characters long, well inside the buffer.
std::string LocalTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// A missing header reads as empty text, so callers that must tell the two apart look at the header
// map directly, as Handle does for hasSignature.
std::string HeaderValue(const DevRequest& request, std::string_view name) {
    auto it = request.headers.find(name);
    return it == request.headers.end() ? std::string() : it->second;
}

// Serves two kinds of test control. With `isResult` the call is answered with `code` and `ed`
// without reaching its handler; otherwise the call runs normally and `fault` damages the finished
// answer. `markEncrypted` matters only for the first kind.
struct Injection {
    std::string pattern;
    int count = 1;
    bool isResult = false;
    int code = 0;
    std::string ed;
    bool markEncrypted = false;
    GameApiFault fault = GameApiFault::BadJson;
};

// What a resend is compared with before it gets the kept answer. `playerId` is the header's value
// as sent, which may be empty, not the id of the account found.
struct Stored {
    std::string endpoint;
    std::string playerId;
    // The GUID the first call's mask data held (empty for calls without one).
    std::string guid;
    DevResponse response;
};

// A failure answered with a code: never encrypted, never kept for resends.
struct Failure {
    int code;
    std::string ed;
};

}  // namespace

// Owned by GameApi alone; the routes hold weak references, so a request arriving after its
// destruction finds nothing and gets a 503.
struct GameApi::State {
    Options options;
    // Empty until Install has read it; until then no mask data can be opened.
    std::optional<ApiCrypto::RsaPrivateKey> key;
    // Not recursive: code that runs under it, handlers and edit callbacks included, must not call
    // back into GameApi's locking methods.
    mutable std::mutex mutex;
    PlayerStore players;
    PlayerState states;
    GameData data;
    ApiContent content;
    std::string newPlayerState{ApiContent::NEW_PLAYER};
    // 9003 with this text for every call until cleared.
    std::optional<std::string> maintenance;
    // Where the players are kept across restarts; empty: in memory only.
    std::string stateFile;

    // The newest kept answers, so a resend that spans a restart is answered, not run again.
    Json ReplaysJson() const {
        Json list = Json::array();
        // With 250 kept answers this starts at 50 and writes the last 200, oldest first. The
        // comparison keeps the unsigned subtraction from wrapping when fewer are held.
        const std::size_t first =
            replayOrder.size() > PERSISTED_REPLAYS ? replayOrder.size() - PERSISTED_REPLAYS : 0;
        for (std::size_t i = first; i < replayOrder.size(); ++i) {
            const auto kept = replays.find(replayOrder[i]);
            if (kept == replays.end()) continue;
            const Stored& stored = kept->second;
            Json headers = Json::array();
            // Each header becomes a two-element array [name, value], the shape RestoreReplays
            // accepts; an array also keeps order and repeated names.
            for (const auto& [name, value] : stored.response.headers)
                headers.push_back({name, value});
            list.push_back({{"requestId", replayOrder[i]},
                            {"endpoint", stored.endpoint},
                            {"playerId", stored.playerId},
                            {"guid", stored.guid},
                            {"status", stored.response.status},
                            {"contentType", stored.response.contentType},
                            {"headers", headers},
                            {"body", stored.response.body}});
        }
        return list;
    }
    // Takes the list oldest first, as ReplaysJson writes it, and passes it through Keep, so age
    // order and the size limit hold after a restart too. Absent members get defaults, and headers
    // that are not a pair of strings are dropped.
    void RestoreReplays(const Json& list) {
        for (const Json& entry : list) {
            Stored stored{
                entry.value("endpoint", ""), entry.value("playerId", ""), entry.value("guid", ""), {}};
            stored.response.status = entry.value("status", 200);
            stored.response.contentType = entry.value("contentType", "application/json");
            for (const Json& header : entry.value("headers", Json::array()))
                if (header.is_array() && header.size() == 2 && header[0].is_string() && header[1].is_string())
                    stored.response.headers.emplace_back(header[0].get<std::string>(),
                                                         header[1].get<std::string>());
            stored.response.body = entry.value("body", "");
            Keep(entry.value("requestId", ""), stored.endpoint, stored.playerId, stored.guid,
                 stored.response);
        }
    }

    // Writes the whole state on each call and expects the mutex to be held. A failed save is
    // reported on stderr only: the change stays in memory and the client still gets its answer.
    void Persist() const {
        if (stateFile.empty()) return;
        if (auto saved =
                StateFile::Save(stateFile, StateFile::Write(players, states, ledgers, ReplaysJson()));
            !saved)
            std::fprintf(stderr, "devserver: %s\n", saved.GetError().message.c_str());
    }
    // One-shot additions to the next good answer of an endpoint matching the pattern.
    struct OneShotNotice {
        std::string pattern;
        std::string type;
    };
    std::vector<OneShotNotice> notices;
    struct OneShotGifts {
        std::string pattern;
        Json gifts;
    };
    std::vector<OneShotGifts> gifts;
    std::vector<Injection> injections;
    std::optional<std::string> serverTime;
    std::mt19937_64 random{DEFAULT_SEED};
    // While this is empty, Handle makes no platform signature check and PlatformRoute refuses its
    // calls.
    std::string orbixAppSecret;
    Json platformProducts = Json::array();
    // By player id; PlatformRoute creates an entry at the first signed request for a known player.
    std::map<std::string, DevLedger> ledgers;

    DevResponse PlatformRoute(const std::string& route, const DevRequest& request);
    // Per endpoint: the members to merge, and the same members as JSON text (without the braces).
    std::map<std::string, std::pair<Json, std::string>> extraPayload;
    // Payloads that stand in for a handler's answer: Run returns them without calling the handler.
    std::map<std::string, Json> exactPayload;
    std::map<std::string, Stored> replays;
    // The ids in `replays`, oldest first. Keep changes both together; they must stay in step for
    // the limit to drop the right answer.
    std::deque<std::string> replayOrder;
    // Grows with each handled call until ClearCalls.
    std::vector<GameApiCall> calls;

    std::string Time() const { return serverTime ? *serverTime : LocalTimeText(); }

    // Uses the first matching entry in the order they were added. Patterns are shell globs without
    // FNM_PATHNAME, so "*" also crosses slashes and matches "resource/get".
    std::optional<Injection> TakeInjection(const std::string& endpoint) {
        for (auto it = injections.begin(); it != injections.end(); ++it) {
            if (fnmatch(it->pattern.c_str(), endpoint.c_str(), 0) != 0) continue;
            // Copied first, because erasing the entry invalidates the iterator. A count of 3
            // serves three calls; a count of 1 or less serves one.
            Injection taken = *it;
            if (--it->count <= 0) injections.erase(it);
            return taken;
        }
        return std::nullopt;
    }

    // The failure is told in the envelope's "r"; the HTTP status is left at the response's
    // default, and `d` is an empty object.
    DevResponse ErrorAnswer(int code, const std::string& ed) const {
        DevResponse response;
        response.body = AnswerText(code, Time(), ed, "{}");
        return response;
    }

    DevResponse Handle(const Endpoint& endpoint, const DevRequest& request);
    std::optional<Failure> Authenticate(const Endpoint& endpoint, const DevRequest& request,
                                        std::string& guid, DevPlayer*& player);
    std::optional<Failure> ReadPost(const Endpoint& endpoint, const DevRequest& request, bool encrypted,
                                    const DevPlayer* keyPlayer, Json& post, std::string& postText);
    // The handler's answer with the test's extra members, or its refusal.
    std::variant<Json, Failure> Run(const Endpoint& endpoint, const DevRequest& request, const Json& post,
                                    const std::string& guid, DevPlayer*& player,
                                    std::vector<std::pair<std::string, std::string>>& headers);
    // The payload's text with the endpoint's extra members. Extra members that the payload does not
    // have are written from their text made once, as the JSON writer would append them.
    std::string PayloadText(const Endpoint& endpoint, Json payload) const {
        auto extra = extraPayload.find(endpoint.name);
        if (extra == extraPayload.end()) return payload.dump();
        const auto& [members, membersText] = extra->second;
        // Appending text works only if no name occurs in both; otherwise the JSON would hold the
        // same member twice. A shared name therefore takes the slow path, where the extra value
        // replaces the payload's.
        bool shared = false;
        for (const auto& [name, value] : members.items())
            shared = shared || payload.contains(name);
        if (shared || membersText.empty()) {
            for (const auto& [name, value] : members.items())
                payload[name] = value;
            return payload.dump();
        }
        std::string text = payload.dump();
        // Drops the closing brace so members can follow: {"a":1} with the extra text "b":2 becomes
        // {"a":1,"b":2}. An empty payload gets no comma and becomes {"b":2}.
        text.pop_back();
        text.reserve(text.size() + membersText.size() + 2);
        if (!payload.empty()) text += ',';
        text += membersText;
        text += '}';
        return text;
    }

    void Keep(const std::string& requestId, const std::string& endpoint, const std::string& playerId,
              const std::string& guid, const DevResponse& response);
    void Spoil(GameApiFault fault, DevResponse& response, bool encrypted) const;
};

// Checks the proof that the endpoint's kind asks for. `player` stays null for NoPlayer and
// Register, and `guid` is written only for kinds with mask data. Handle uses it for first calls
// and resends alike, so it must not change stored state.
std::optional<Failure> GameApi::State::Authenticate(const Endpoint& endpoint, const DevRequest& request,
                                                    std::string& guid, DevPlayer*& player) {
    const std::string playerId = HeaderValue(request, HEADER_PLAYER_ID);
    // Base64, RSA and the GUID form are checked in turn, and each failure gives the same answer. A
    // missing header decodes to empty bytes and fails further on.
    auto openMask = [&]() -> std::optional<Failure> {
        auto cipher = ApiCrypto::Base64Decode(HeaderValue(request, HEADER_MASK_DATA));
        auto plain = cipher && key ? key->Decrypt(*cipher) : std::nullopt;
        if (!plain || !IsGuid(*plain))
            return Failure{static_cast<int>(GameApiCode::BAD_MASK_DATA), "mask data cannot be read"};
        guid = *plain;
        return std::nullopt;
    };
    switch (endpoint.kind) {
        case Kind::NoPlayer:
            return std::nullopt;
        case Kind::Register:
            return openMask();
        case Kind::Authorize:
            // Unlike Login and Session, this kind reports an unknown id with a code of its own.
            player = players.Find(playerId);
            if (!player) return Failure{static_cast<int>(GameApiCode::UNKNOWN_PLAYER), "unknown player"};
            return openMask();
        case Kind::Login: {
            player = players.Find(playerId);
            std::string expected =
                player ? ApiCrypto::HmacSha1Base64(player->commonKey, playerId) : std::string();
            // The player test is needed besides the comparison: for an unknown id `expected` is
            // empty and would equal a missing header.
            if (!player || !ApiCrypto::SameSecret(expected, HeaderValue(request, HEADER_AUTHORIZATION)))
                return Failure{static_cast<int>(GameApiCode::AUTHORIZATION_FAILED), "authorization failed"};
            return openMask();
        }
        case Kind::Session: {
            player = players.Find(playerId);
            // The signed text ties the signature to one call: endpoint "resource/get" with request
            // id "42" signs "resource/get-42".
            std::string text = endpoint.name + "-" + HeaderValue(request, HEADER_REQUEST_ID);
            // An empty session key means there is no session; the test stops an HMAC under an
            // empty key from being accepted.
            if (!player || player->sessionKey.empty() ||
                !ApiCrypto::SameSecret(ApiCrypto::HmacSha1Base64(player->sessionKey, text),
                                       HeaderValue(request, HEADER_SIGNATURE)))
                return Failure{static_cast<int>(GameApiCode::SESSION_EXPIRED), "session expired"};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Fills `post` with the parsed body and `postText` with its JSON text for the call record. An
// empty body is allowed: `post` becomes an empty object and `postText` keeps what the caller put
// in.
std::optional<Failure> GameApi::State::ReadPost(const Endpoint& endpoint, const DevRequest& request,
                                                bool encrypted, const DevPlayer* keyPlayer, Json& post,
                                                std::string& postText) {
    const Failure bad{static_cast<int>(GameApiCode::BAD_REQUEST), "bad request body"};
    post = Json::object();
    if (request.body.empty()) return std::nullopt;
    // The last argument turns exceptions off; a body that does not parse comes back discarded and
    // is refused like one without "d".
    Json root = Json::parse(request.body, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("d")) return bad;
    const Json& d = root["d"];
    if (!encrypted) {
        if (!d.is_object()) return bad;
        post = d;
        postText = d.dump();
        return std::nullopt;
    }
    if (!d.is_string()) return bad;
    auto cipher = ApiCrypto::Base64Decode(d.get<std::string>());
    if (!cipher) return bad;
    // Before registration the client has no key and sends the plain text under the flag.
    std::optional<std::string> plain = cipher;
    // The key comes from the stored player's id and the IV from the device header, so both must
    // match what the client encrypted with. With no key player, the decoded Base64 is taken as the
    // plain text.
    if (keyPlayer && endpoint.kind != Kind::Register)
        plain = ApiCrypto::AesDecrypt(*cipher, HeaderValue(request, HEADER_DEVICE_ID),
                                      ApiCrypto::CryptKeySeed(keyPlayer->playerId));
    if (!plain)
        return Failure{static_cast<int>(GameApiCode::CANNOT_DECRYPT), "request body cannot be decrypted"};
    // A wrong key can by chance pass the padding check, so the decrypted text still has to parse
    // as an object.
    post = Json::parse(*plain, nullptr, false);
    if (post.is_discarded() || !post.is_object()) return bad;
    postText = *plain;
    return std::nullopt;
}

// Runs the handler as a transaction on the caller: snapshot, arrived gifts, handler, and the
// snapshot put back on a refusal. `player` is a reference because a register handler sets it, and
// Handle signs the answer with the result.
std::variant<Json, Failure> GameApi::State::Run(const Endpoint& endpoint, const DevRequest& request,
                                                const Json& post, const std::string& guid, DevPlayer*& player,
                                                std::vector<std::pair<std::string, std::string>>& headers) {
    const std::string deviceId = HeaderValue(request, HEADER_DEVICE_ID);
    // Returns before the snapshot and the gifts, so a fixed payload neither changes the player nor
    // uses up gifts. Handle still merges notices, one-shot gifts and extra members into it.
    if (auto exact = exactPayload.find(endpoint.name); exact != exactPayload.end()) return exact->second;
    const std::string now = Time();
    ApiCall call{post,    guid,           deviceId, player, players, options.resourceVersion, data, states,
                 content, newPlayerState, headers,  now,    random};
    // A refusal changes nothing: the caller's state goes back to what it was.
    std::optional<std::pair<DevPlayer, DevGameState>> before;
    // A full copy, which must be taken before TakeArrivedGifts changes the state. It covers the
    // caller only, so a handler that changes another player has to settle its refusals first.
    if (player) before.emplace(*player, states.Of(player->playerId));
    // Friend gifts whose time has come arrive with the call (and go back with a refusal).
    std::optional<Json> gifts;
    if (player && ApiHandlers::CarriesGifts(endpoint)) gifts = ApiHandlers::TakeArrivedGifts(call);
    ApiAnswer answer = endpoint.handler(call);
    if (answer.refusal) {
        // `before` is empty when the call began without a player, and then there is nothing to put
        // back.
        if (before && player) {
            *player = std::move(before->first);
            states.Of(player->playerId) = std::move(before->second);
        }
        return Failure{answer.refusal->code, answer.refusal->ed};
    }
    if (gifts) {
        answer.payload["Gift"] = std::move(*gifts);
        // The friend points already hold what arrived.
        if (!answer.payload.contains("User")) answer.payload["User"] = call.ChangedUser(Json::object());
    }
    return std::move(answer.payload);
}

// An id already present keeps its first answer and is not queued again, so one id never has two
// places in `replayOrder`. Adding entry 10001 drops the oldest.
void GameApi::State::Keep(const std::string& requestId, const std::string& endpoint,
                          const std::string& playerId, const std::string& guid, const DevResponse& response) {
    if (replays.emplace(requestId, Stored{endpoint, playerId, guid, response}).second)
        replayOrder.push_back(requestId);
    while (replayOrder.size() > REPLAY_LIMIT) {
        replays.erase(replayOrder.front());
        replayOrder.pop_front();
    }
}

// Damages an answer that is already complete. The body must still be the JSON envelope, because it
// is parsed here and, except for BadJson, written out again.
void GameApi::State::Spoil(GameApiFault fault, DevResponse& response, bool encrypted) const {
    // Overwrites a header that is already there; appending would send the name twice and leave the
    // client to choose.
    auto setHeader = [&](std::string_view name, std::string value) {
        for (auto& [n, v] : response.headers) {
            if (n == name) {
                v = std::move(value);
                return;
            }
        }
        response.headers.emplace_back(std::string(name), std::move(value));
    };
    auto dropHeader = [&](std::string_view name) {
        std::erase_if(response.headers, [&](const auto& header) { return header.first == name; });
    };
    Json root = Json::parse(response.body);
    switch (fault) {
        case GameApiFault::BadJson:
            // Returns at once, since the write at the end would replace this text with the intact
            // envelope.
            response.body = "<html>502 Bad Gateway</html>";
            return;
        case GameApiFault::BadBase64:
            root["d"] = "%%% not base64 %%%";
            setHeader(ANSWER_ENCRYPTED, "1");
            break;
        case GameApiFault::BadCipher:
            // 17 bytes: never a whole number of cipher blocks.
            root["d"] = ApiCrypto::Base64Encode(std::string(17, '\x5a'));
            // Set even for a call sent in the clear, so that the client takes the path that
            // decodes "d".
            setHeader(ANSWER_ENCRYPTED, "1");
            break;
        case GameApiFault::MissingKeyHeader:
            // Either key header may be present, depending on the endpoint; dropping one that is
            // absent does nothing.
            dropHeader(ANSWER_AUTHORIZATION_KEY);
            dropHeader(ANSWER_SESSION_KEY);
            break;
        case GameApiFault::BadKeyHeader:
            for (auto& [name, value] : response.headers) {
                if (name == ANSWER_AUTHORIZATION_KEY || name == ANSWER_SESSION_KEY) value = "%%%";
            }
            break;
        case GameApiFault::MissingTime:
            root.erase("t");
            break;
        case GameApiFault::BadTime:
            root["t"] = "yesterday";
            break;
    }
    (void)encrypted;
    response.body = root.dump();
}

// Takes one call from request to recorded answer with the mutex held throughout, so calls run one
// after another and handlers need no locking of their own.
DevResponse GameApi::State::Handle(const Endpoint& endpoint, const DevRequest& request) {
    std::lock_guard lock(mutex);
    GameApiCall call;
    call.endpoint = endpoint.name;
    call.requestId = HeaderValue(request, HEADER_REQUEST_ID);
    call.playerIdHeader = HeaderValue(request, HEADER_PLAYER_ID);
    call.resourceVersionHeader = HeaderValue(request, HEADER_RESOURCE_VERSION);
    call.encrypted = HeaderValue(request, HEADER_ENCRYPTED) == "1";
    call.hasSignature = request.headers.count(HEADER_SIGNATURE) != 0;
    call.rawBody = request.body;
    // Stands in the record until ReadPost succeeds, so a call refused earlier shows an empty
    // object here and its real body in rawBody.
    call.post = "{}";
    // Each return goes through this lambda, which is why refused and resent calls are recorded
    // too. It copies `call` when it runs, so fields must be set before it is called.
    auto finish = [&](DevResponse response, int result) {
        call.result = result;
        calls.push_back(call);
        // Only a good answer that ran changes anything.
        if (result == 0 && !call.replayed) Persist();
        return response;
    };
    auto fail = [&](const Failure& failure) {
        return finish(ErrorAnswer(failure.code, failure.ed), failure.code);
    };

    if (call.requestId.empty()) return fail({static_cast<int>(GameApiCode::BAD_REQUEST), "no request id"});
    // Comes before the injections, so a resend does not use one up, and before the maintenance
    // test, so a call that already ran still gets its answer.
    if (auto kept = replays.find(call.requestId); kept != replays.end()) {
        // A resend: the same answer again, once it is the same call.
        if (kept->second.endpoint != endpoint.name || kept->second.playerId != call.playerIdHeader)
            return fail({static_cast<int>(GameApiCode::BAD_REQUEST), "request id reused"});
        // A reused id proves nothing: the resend must pass the same checks as the first call
        // (and carry the same GUID), or the kept answer would go to whoever copied the id.
        std::string guid;
        DevPlayer* player = nullptr;
        if (auto failure = Authenticate(endpoint, request, guid, player)) return fail(*failure);
        // For kinds without mask data both sides are empty and the test passes.
        if (guid != kept->second.guid)
            return fail(
                {static_cast<int>(GameApiCode::BAD_MASK_DATA), "mask data differs from the first call"});
        call.replayed = true;
        // Signed again under the current session: the player may have logged in anew since.
        DevResponse response = kept->second.response;
        for (auto& [name, value] : response.headers)
            if (name == ANSWER_SIGNATURE && player && !player->sessionKey.empty())
                value = ApiCrypto::HmacSha1Base64(player->sessionKey, call.requestId);
        return finish(response, 0);
    }

    // Taken before the caller is checked, so a call that is refused later also counts against a
    // fault injection. A fault is only applied at the end, once there is a good answer to damage.
    std::optional<Injection> injected = TakeInjection(endpoint.name);
    if (injected && injected->isResult) {
        DevResponse response = ErrorAnswer(injected->code, injected->ed);
        if (injected->markEncrypted) {
            // Gives an answer that claims encryption but carries an empty text instead of an
            // object. It is neither signed nor kept, so a resend under the same id is treated as a
            // new call.
            Json root = Json::parse(response.body);
            root["d"] = "";
            response.body = root.dump();
            response.headers.emplace_back(ANSWER_ENCRYPTED, "1");
        }
        return finish(response, injected->code);
    }

    // The check needs both a configured secret and a signature header; a request without the
    // header passes and its orbixSignature stays at the default.
    if (const std::string signature = HeaderValue(request, HEADER_ORBIX_SIGNATURE);
        !orbixAppSecret.empty() && !signature.empty()) {
        // The signed text is the request id, the device id and the Base64 of the raw body, joined
        // by hyphens. The body is taken as received, before decryption, because parsing and
        // rewriting it could change its bytes.
        const std::string text = call.requestId + "-" + HeaderValue(request, HEADER_DEVICE_ID) + "-" +
                                 ApiCrypto::Base64Encode(request.body);
        const bool valid =
            ApiCrypto::SameSecret(ApiCrypto::HmacSha256Base64(orbixAppSecret, text), signature);
        call.orbixSignature = valid ? OrbixSignatureCheck::Valid : OrbixSignatureCheck::Invalid;
        if (!valid)
            return fail(
                {static_cast<int>(GameApiCode::ORBIX_SIGNATURE_MISMATCH), "platform signature mismatch"});
    }

    std::string guid;
    DevPlayer* player = nullptr;
    if (auto failure = Authenticate(endpoint, request, guid, player)) return fail(*failure);

    // The key the client used: its stored player id, which requests without a player id header
    // do not show; the device tells whose it is.
    const std::string deviceId = HeaderValue(request, HEADER_DEVICE_ID);
    // Only chooses the key for the body and the answer; it proves nothing about the sender, which
    // is Authenticate's part.
    const DevPlayer* keyPlayer =
        !call.playerIdHeader.empty() ? players.Find(call.playerIdHeader) : players.FindByDevice(deviceId);
    Json post;
    std::string postText = "{}";
    if (auto failure = ReadPost(endpoint, request, call.encrypted, keyPlayer, post, postText))
        return fail(*failure);
    call.post = postText;

    // Stands after the body has been read, so calls refused for maintenance are still recorded
    // with their decrypted content.
    if (maintenance) return fail({static_cast<int>(GameApiCode::MAINTENANCE), *maintenance});

    std::vector<std::pair<std::string, std::string>> headers;
    // Only looked up here and erased further down, once the call has succeeded. A refusal returns
    // in between and leaves the notice for the next good answer.
    auto notice = std::find_if(notices.begin(), notices.end(), [&](const OneShotNotice& n) {
        return fnmatch(n.pattern.c_str(), endpoint.name.c_str(), 0) == 0;
    });
    const std::string noticeType = notice != notices.end() ? notice->type : std::string();
    // A restore answers the player's state instead of running the call, and is not kept: the
    // client's resend under the same request id runs it.
    const bool restore = noticeType == "ORBIX_RESTORE";
    Json payload = Json::object();
    if (restore) {
        // Without a player, as for kinds that identify none, the payload stays empty and carries
        // just the notice.
        if (player) payload["User"] = states.WholeUser(*player);
    } else {
        // `player` and `headers` may both be changed by the handler; the signature below depends
        // on the player as it is afterwards.
        auto ran = Run(endpoint, request, post, guid, player, headers);
        if (auto* refused = std::get_if<Failure>(&ran)) return fail(*refused);
        payload = std::move(std::get<Json>(ran));
    }
    if (notice != notices.end()) {
        payload["Notice"] = Json::array({{{"type", noticeType}}});
        notices.erase(notice);
    }
    // Reached only by calls that were not refused. The forced list replaces gifts that Run put
    // under the same name.
    if (auto gift = std::find_if(
            gifts.begin(), gifts.end(),
            [&](const OneShotGifts& g) { return fnmatch(g.pattern.c_str(), endpoint.name.c_str(), 0) == 0; });
        gift != gifts.end()) {
        payload["Gift"] = gift->gifts;
        gifts.erase(gift);
    }
    const std::string payloadText = PayloadText(endpoint, std::move(payload));

    std::string d;
    if (call.encrypted) {
        const std::string& plain = payloadText;
        // The client decrypts with what it has stored when the answer arrives; before its
        // registration is stored that is nothing, so the text goes as it is.
        const DevPlayer* answerKey = endpoint.kind == Kind::Register ? nullptr : keyPlayer;
        // A registering client, or one with no key player, gets Base64 of the plain text, still
        // flagged as encrypted: the mirror of what ReadPost accepts.
        std::optional<std::string> cipher =
            answerKey ? ApiCrypto::AesEncrypt(plain, deviceId, ApiCrypto::CryptKeySeed(answerKey->playerId))
                      : plain;
        // Base64 needs no escaping inside a JSON text.
        d = "\"" + ApiCrypto::Base64Encode(cipher.value_or(std::string())) + "\"";
        headers.emplace_back(ANSWER_ENCRYPTED, "1");
    } else {
        d = payloadText;
    }
    // The key is read after the handler has run, so if a login has just replaced it, this answer
    // is already signed with the new one.
    if (player && !player->sessionKey.empty())
        headers.emplace_back(ANSWER_SIGNATURE, ApiCrypto::HmacSha1Base64(player->sessionKey, call.requestId));

    DevResponse response;
    response.headers = std::move(headers);
    response.body = AnswerText(0, Time(), "", d);
    // Kept before Spoil, so the store holds the intact answer and a client that retries after a
    // damaged one receives it whole.
    if (!restore) Keep(call.requestId, endpoint.name, call.playerIdHeader, guid, response);
    if (injected) Spoil(injected->fault, response, call.encrypted);
    return finish(response, 0);
}

// Handles the platform's own calls, which carry no player session: the HMAC of the raw body under
// the app secret is the only proof. The outcome stands in the body's "result" rather than in the
// game's envelope.
DevResponse GameApi::State::PlatformRoute(const std::string& route, const DevRequest& request) {
    std::lock_guard lock(mutex);
    DevResponse response;
    response.headers.emplace_back("Content-Type", "application/json");
    auto answer = [&](GameApiCode code, Json body = Json::object()) {
        body["result"] = static_cast<int>(code);
        response.body = body.dump();
        return response;
    };
    const std::string signature = HeaderValue(request, HEADER_ORBIX_SIGNATURE);
    // The empty secret is ruled out first, because an HMAC under an empty key could be computed
    // without knowing anything.
    if (orbixAppSecret.empty() ||
        !ApiCrypto::SameSecret(ApiCrypto::HmacSha256Base64(orbixAppSecret, request.body), signature))
        return answer(GameApiCode::ORBIX_SIGNATURE_MISMATCH);
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("playerId") || !body["playerId"].is_string())
        return answer(GameApiCode::BAD_REQUEST);
    const std::string playerId = body["playerId"].get<std::string>();
    // Checked before the ledger is touched, since indexing `ledgers` creates an entry.
    if (!players.Find(playerId)) return answer(GameApiCode::UNKNOWN_PLAYER);
    DevLedger& ledger = ledgers[playerId];
    // The balance is the player's Currency; reading it makes no game state.
    auto balance = [&](Json body) {
        // Uses Find rather than Of, and shows 0 for both kinds while the player has no state yet.
        const DevGameState* state = states.Find(playerId);
        body["paid"] = state ? Wallet::PaidDiamonds(state->user) : 0;
        body["free"] = state ? Wallet::FreeDiamonds(state->user) : 0;
        return body;
    };
    if (route == "ledger") {
        // Every change of diamonds, purchases and spends alike, oldest first.
        const DevGameState* state = states.Find(playerId);
        return answer(GameApiCode::OK,
                      balance({{"history", state ? Wallet::DiamondHistory(state->user) : Json::array()}}));
    }
    const std::string receiptId = body.value("receiptId", "");
    if (receiptId.empty() || !body.contains("storeProductId") || !body["storeProductId"].is_string())
        return answer(GameApiCode::BAD_REQUEST);
    // A receipt sent again succeeds with credited false and the current balance, so the platform
    // can repeat a delivery without the player being paid twice.
    if (std::find(ledger.receipts.begin(), ledger.receipts.end(), receiptId) != ledger.receipts.end())
        return answer(GameApiCode::OK, balance({{"credited", false}}));
    const Json* product = nullptr;
    // The loop does not stop at a match, so of several products with the same id the last one
    // counts.
    for (const auto& candidate : platformProducts) {
        if (candidate.value("storeProductId", "") == body["storeProductId"]) product = &candidate;
    }
    // Yields -1 for a member that is absent or not a number, so a price sent as the text "120"
    // does not match a product priced 120.
    auto number = [](const Json& json, const char* key) {
        return json.contains(key) && json[key].is_number() ? json[key].get<double>() : -1.0;
    };
    // Price and both diamond amounts must equal the listed product's, which means the sender
    // cannot choose what is credited; below, the body's amounts are used because they are now
    // known to match.
    if (!product || number(*product, "price") != number(body, "price") ||
        number(*product, "paid") != number(body, "paid") || number(*product, "free") != number(body, "free"))
        return answer(GameApiCode::RECEIPT_MISMATCH);
    // The history names every purchase the same way, whatever text the receipt carries.
    DevLedgerRow row{Time(), Wallet::PURCHASE_REASON, static_cast<std::int64_t>(number(body, "paid")),
                     static_cast<std::int64_t>(number(body, "free"))};
    // Diamonds, ledger row and receipt id change under one lock and are saved together, so a saved
    // credit comes with the receipt that blocks its repetition. The balance in the answer is read
    // afterwards and includes the credit.
    Wallet::AddDiamonds(states.Of(playerId).user, row.paid, row.free, Time());
    ledger.rows.push_back(row);
    ledger.receipts.push_back(receiptId);
    Persist();
    return answer(GameApiCode::OK, balance({{"credited", true}}));
}

GameApi::GameApi(DevServer& server, Options options) : _server(server), _state(std::make_shared<State>()) {
    _state->options = std::move(options);
}

GameApi::~GameApi() = default;

// Loads the key before adding a route, so on failure the server is left without partial routes.
// Data, content and the state file are not touched here.
Engine::Status GameApi::Install() {
    _state->key = ApiCrypto::RsaPrivateKey::Load(_state->options.privateKeyFile);
    if (!_state->key)
        return Engine::Error{1, "cannot read the API private key " + _state->options.privateKeyFile};
    for (const auto& endpoint : EndpointRegistry::Game().All()) {
        // A strong reference in the handler would keep State alive as long as the server holds the
        // route. Locking it per request also keeps State alive until that request is done.
        std::weak_ptr<State> state = _state;
        _server.Route("POST", _state->options.pathPrefix + "/" + endpoint.name,
                      [state, endpoint](const DevRequest& request) {
                          if (auto alive = state.lock()) return alive->Handle(endpoint, request);
                          DevResponse gone;
                          gone.status = 503;
                          return gone;
                      });
    }
    for (const char* route : {"receipt", "ledger"}) {
        std::weak_ptr<State> state = _state;
        _server.Route("POST", _state->options.pathPrefix + "/platform/" + route,
                      [state, name = std::string(route)](const DevRequest& request) {
                          if (auto alive = state.lock()) return alive->PlatformRoute(name, request);
                          DevResponse gone;
                          gone.status = 503;
                          return gone;
                      });
    }
    return Engine::Success();
}

// The list is replaced as a whole, and only after it has been parsed; on an error the former
// products remain in use.
Engine::Status GameApi::LoadPlatformProducts(const std::string& productsJsonPath) {
    std::ifstream in(productsJsonPath);
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (!in || !json.is_object() || !json.contains("products") || !json["products"].is_array())
        return Engine::Error{1, "cannot read the product list " + productsJsonPath};
    std::lock_guard lock(_state->mutex);
    _state->platformProducts = json["products"];
    return Engine::Success();
}

// None until the platform routes have seen the player. The totals are worked out from the current
// game state on a copy, so spending shows here although it adds no ledger row.
std::optional<DevLedger> GameApi::Ledger(const std::string& playerId) const {
    std::lock_guard lock(_state->mutex);
    auto it = _state->ledgers.find(playerId);
    if (it == _state->ledgers.end()) return std::nullopt;
    DevLedger ledger = it->second;
    if (const DevGameState* state = _state->states.Find(playerId)) {
        ledger.paid = Wallet::PaidDiamonds(state->user);
        ledger.free = Wallet::FreeDiamonds(state->user);
    }
    return ledger;
}

const std::vector<std::string>& GameApi::Endpoints() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& endpoint : EndpointRegistry::Game().All())
            list.push_back(endpoint.name);
        return list;
    }();
    return names;
}

// With a `count` of 2, the next two matching first calls get this code; resends of kept answers do
// not count.
void GameApi::InjectResult(std::string endpointPattern, int code, std::string ed, int count,
                           bool markEncrypted) {
    std::lock_guard lock(_state->mutex);
    Injection injection;
    injection.pattern = std::move(endpointPattern);
    injection.count = count;
    injection.isResult = true;
    injection.code = code;
    injection.ed = std::move(ed);
    injection.markEncrypted = markEncrypted;
    _state->injections.push_back(std::move(injection));
}

// Leaves isResult false, so the handler runs and its changes stay even though the client gets a
// damaged answer. That is the case in which a client has to resend under the same id.
void GameApi::InjectFault(std::string endpointPattern, GameApiFault fault, int count) {
    std::lock_guard lock(_state->mutex);
    Injection injection;
    injection.pattern = std::move(endpointPattern);
    injection.count = count;
    injection.fault = fault;
    _state->injections.push_back(std::move(injection));
}

void GameApi::SetOrbixAppSecret(std::string secret) {
    std::lock_guard lock(_state->mutex);
    _state->orbixAppSecret = std::move(secret);
}

void GameApi::ClearInjections() {
    std::lock_guard lock(_state->mutex);
    _state->injections.clear();
}

// Restarts the sequence: the same seed followed by the same calls gives the same draws.
void GameApi::SetSeed(std::uint64_t seed) {
    std::lock_guard lock(_state->mutex);
    _state->random.seed(seed);
}

std::optional<GameApi::Stamina> GameApi::StaminaOf(const std::string& playerId) const {
    std::lock_guard lock(_state->mutex);
    const DevGameState* state = _state->states.Find(playerId);
    if (!state) return std::nullopt;
    // Read once, so both values are worked out for the same moment.
    const std::string now = _state->Time();
    return Stamina{Wallet::StaminaAt(state->user, _state->data, Wallet::Stamina::Action, now),
                   Wallet::StaminaAt(state->user, _state->data, Wallet::Stamina::Battle, now)};
}

// A set text is used as it stands, so the server's clock stops there until none is passed and
// local time returns.
void GameApi::SetServerTime(std::optional<std::string> text) {
    std::lock_guard lock(_state->mutex);
    _state->serverTime = std::move(text);
}

Engine::Status GameApi::SetExtraPayload(const std::string& endpoint, const std::string& jsonObject) {
    Json extra = Json::parse(jsonObject, nullptr, false);
    if (extra.is_discarded() || !extra.is_object())
        return Engine::Error{1, "the extra payload of " + endpoint + " is not a JSON object"};
    std::lock_guard lock(_state->mutex);
    std::string text = extra.dump();
    // Strips the outer braces: {"a":1} is stored as "a":1. An empty object leaves an empty text,
    // which PayloadText checks for so that it does not append a stray comma.
    text = text.substr(1, text.size() - 2);
    _state->extraPayload[endpoint] = {std::move(extra), std::move(text)};
    return Engine::Success();
}

void GameApi::SetExactPayload(const std::string& endpoint, std::optional<std::string> jsonObject) {
    std::lock_guard lock(_state->mutex);
    if (jsonObject)
        _state->exactPayload[endpoint] = Json::parse(*jsonObject);
    else
        _state->exactPayload.erase(endpoint);
}

std::vector<std::pair<std::string, std::string>> GameApi::EndpointKinds() {
    std::vector<std::pair<std::string, std::string>> kinds;
    for (const auto& endpoint : EndpointRegistry::Game().All()) {
        const char* kind = "Session";
        switch (endpoint.kind) {
            case Kind::NoPlayer:
                kind = "NoPlayer";
                break;
            case Kind::Register:
                kind = "Register";
                break;
            case Kind::Authorize:
                kind = "Authorize";
                break;
            case Kind::Login:
                kind = "Login";
                break;
            case Kind::Session:
                kind = "Session";
                break;
        }
        kinds.emplace_back(endpoint.name, kind);
    }
    return kinds;
}

Engine::Status GameApi::LoadGameData(const std::string& masterRoot) {
    // Reading happens outside the lock, so calls go on with the old tables until the new ones are
    // complete; a failed load changes nothing.
    auto data = GameData::Load(masterRoot);
    if (!data) return data.GetError();
    std::lock_guard lock(_state->mutex);
    _state->data = std::move(data).Value();
    return Engine::Success();
}

Engine::Status GameApi::LoadApiContent(const std::string& apiRoot) {
    // Locked before loading, unlike LoadGameData, because the files are checked against the tables
    // in State. With LoadGameData called later, the content would have been checked against other
    // rows.
    std::lock_guard lock(_state->mutex);
    auto content = ApiContent::Load(apiRoot, _state->data);
    if (!content) return content.GetError();
    _state->content = std::move(content).Value();
    return Engine::Success();
}

// Replaces players, states and ledgers with the file's contents if there are any; otherwise what
// is in memory stays. Kept answers are added to those already held.
Engine::Status GameApi::UseStateFile(const std::string& path) {
    auto loaded = StateFile::Load(path);
    if (!loaded) return loaded.GetError();
    std::lock_guard lock(_state->mutex);
    if (auto& contents = loaded.Value()) {
        _state->players = std::move(contents->players);
        _state->states = std::move(contents->states);
        _state->ledgers = std::move(contents->ledgers);
        _state->RestoreReplays(contents->replays);
    }
    _state->stateFile = path;
    // Saves at once, after the path is set, since Persist does nothing without one.
    _state->Persist();
    return Engine::Success();
}

Engine::Status GameApi::SetNewPlayerState(const std::string& state) {
    std::lock_guard lock(_state->mutex);
    // Looks the name up in the content loaded at this moment, so LoadApiContent has to come first
    // for named states.
    if (!_state->content.HasState(state)) return Engine::Error{1, "no player state named " + state};
    _state->newPlayerState = state;
    return Engine::Success();
}

void GameApi::SetMaintenance(std::optional<std::string> ed) {
    std::lock_guard lock(_state->mutex);
    _state->maintenance = std::move(ed);
}

void GameApi::SetNotice(std::string endpointPattern, std::string type) {
    std::lock_guard lock(_state->mutex);
    _state->notices.push_back({std::move(endpointPattern), std::move(type)});
}

// An empty list is accepted and is still used up by the next good matching answer, which then
// carries an empty "Gift".
Engine::Status GameApi::SetGifts(std::string endpointPattern, const std::string& jsonArray) {
    Json gifts = Json::parse(jsonArray, nullptr, false);
    if (gifts.is_discarded() || !gifts.is_array())
        return Engine::Error{1, "the gifts of " + endpointPattern + " are not a JSON list"};
    std::lock_guard lock(_state->mutex);
    _state->gifts.push_back({std::move(endpointPattern), std::move(gifts)});
    return Engine::Success();
}

void GameApi::EditHome(const std::string& playerId, const std::function<void(DevHomeState&)>& edit) {
    std::lock_guard lock(_state->mutex);
    // The callback runs with the mutex held: it must not call other GameApi methods, which would
    // deadlock, nor keep the reference after it returns.
    edit(_state->states.Of(playerId).home);
    _state->Persist();
}

void GameApi::EditGameState(const std::string& playerId, const std::function<void(DevGameState&)>& edit) {
    std::lock_guard lock(_state->mutex);
    edit(_state->states.Of(playerId));
    _state->Persist();
}

Engine::Status GameApi::SetLoginBonus(const std::string& playerId, std::optional<std::string> jsonObject) {
    std::optional<Json> lists;
    if (jsonObject) {
        Json parsed = Json::parse(*jsonObject, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            return Engine::Error{1, "the login bonus lists are not a JSON object"};
        lists = std::move(parsed);
    }
    std::lock_guard lock(_state->mutex);
    // Passing none removes the forced lists again.
    _state->states.Of(playerId).loginBonus.forced = std::move(lists);
    return Engine::Success();
}

void GameApi::ForceRehearsalOutcomes(const std::string& playerId, std::vector<bool> outcomes) {
    std::lock_guard lock(_state->mutex);
    _state->states.Of(playerId).rehearsalOutcomes = std::move(outcomes);
}

// Sets the list shared by the server, where the overload above sets that of one player.
void GameApi::ForceRehearsalOutcomes(std::vector<bool> outcomes) {
    std::lock_guard lock(_state->mutex);
    _state->states.rehearsalOutcomes = std::move(outcomes);
}

// Words must be exactly "win" or "lose", without spaces: "win,lose" gives true, false. An empty
// text, an unknown word or an empty item gives none, so no result ever holds an empty list.
std::optional<std::vector<bool>> GameApi::ParseRehearsalOutcomes(std::string_view list) {
    std::vector<bool> outcomes;
    while (!list.empty()) {
        const auto comma = list.find(',');
        // Without a comma the position is npos, and substr then takes the rest of the text.
        const std::string_view word = list.substr(0, comma);
        if (word == "win") {
            outcomes.push_back(true);
        } else if (word == "lose") {
            outcomes.push_back(false);
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
        // Catches a trailing comma: after "win," nothing is left, and the loop would otherwise end
        // as if the list were complete.
        if (list.empty()) return std::nullopt;
    }
    if (outcomes.empty()) return std::nullopt;
    return outcomes;
}

DevHomeState GameApi::Home(const std::string& playerId) const {
    std::lock_guard lock(_state->mutex);
    const DevGameState* state = _state->states.Find(playerId);
    return state ? state->home : DevHomeState{};
}

std::optional<DevGameState> GameApi::FindGameState(const std::string& playerId) const {
    std::lock_guard lock(_state->mutex);
    const DevGameState* state = _state->states.Find(playerId);
    // Returns a copy, because a pointer into State could be changed by a request as soon as the
    // lock is released.
    return state ? std::optional<DevGameState>(*state) : std::nullopt;
}

std::size_t GameApi::PlayerCount() const {
    std::lock_guard lock(_state->mutex);
    return _state->players.size();
}

std::optional<DevPlayer> GameApi::FindPlayer(const std::string& playerId) const {
    std::lock_guard lock(_state->mutex);
    const DevPlayer* player = _state->players.Find(playerId);
    return player ? std::optional<DevPlayer>(*player) : std::nullopt;
}

bool GameApi::SetTutorialAt(const std::string& playerId, std::string at) {
    std::lock_guard lock(_state->mutex);
    DevPlayer* player = _state->players.Find(playerId);
    if (!player) return false;
    player->tutorialAt = std::move(at);
    return true;
}

std::optional<DevPlayer> GameApi::FindPlayerByDevice(const std::string& deviceId) const {
    std::lock_guard lock(_state->mutex);
    const DevPlayer* player = _state->players.FindByDevice(deviceId);
    return player ? std::optional<DevPlayer>(*player) : std::nullopt;
}

std::vector<GameApiCall> GameApi::Calls() const {
    std::lock_guard lock(_state->mutex);
    return _state->calls;
}

void GameApi::ClearCalls() {
    std::lock_guard lock(_state->mutex);
    _state->calls.clear();
}

}  // namespace Tools
