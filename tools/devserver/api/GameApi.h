#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "devserver/DevServer.h"
#include "devserver/api/PlayerStore.h"

namespace Tools {

// Result codes the dev server answers with besides the ones it is asked to inject.
enum class GameApiCode {
    OK = 0,
    BAD_REQUEST = 10400,
    CANNOT_DECRYPT = 10401,
    BAD_MASK_DATA = 10402,
    UNKNOWN_PLAYER = 10404,
    AUTHORIZATION_FAILED = 40020,
    SESSION_EXPIRED = 102200,
};

// Ways to spoil a good answer on purpose (the answer kept for resends stays sound).
enum class GameApiFault {
    BadJson,           // the body is not JSON
    BadBase64,         // X-ENCRYPTED "1" with a `d` that is not Base64
    BadCipher,         // X-ENCRYPTED "1" with a `d` that does not decrypt
    MissingKeyHeader,  // no x-authorization-key / x-session-key
    BadKeyHeader,      // a key header that is not Base64
    MissingTime,       // no `t`
    BadTime,           // a `t` not in "yyyy-MM-dd HH:mm:ss"
};

// One call the API side answered.
struct GameApiCall {
    std::string endpoint;
    std::string requestId;
    std::string playerIdHeader;
    bool encrypted = false;
    bool hasSignature = false;
    // The body as received, and the post record once decrypted ({} without a body).
    std::string rawBody;
    std::string post;
    int result = 0;
    bool replayed = false;
};

// The game server's side of the API on a DevServer: POST <prefix>/<endpoint> with the envelope,
// plain or AES bodies (key from the player id, IV from the device id), X-MASK-DATA opened with the
// server's RSA private key, the keys masked into the answer headers, X-AUTHORIZATION and
// X-SIGNATURE checked, answers {"r","t","ed","d"} encrypted when the request was, and a resend
// under the same X-REQUEST-ID answered with the same good answer. Players live in memory.
class GameApi {
public:
    struct Options {
        std::string pathPrefix = "/api";
        std::string privateKeyFile;
        // Answered by "resource/get".
        std::string resourceVersion = "1";
    };

    GameApi(DevServer& server, Options options);
    ~GameApi();
    GameApi(const GameApi&) = delete;
    GameApi& operator=(const GameApi&) = delete;

    // Loads the private key and registers the endpoints on the server.
    Engine::Status Install();

    // The endpoints answered.
    static const std::vector<std::string>& Endpoints();

    // The next `count` calls of endpoints matching `endpointPattern` (a glob) answer `code` with
    // `ed`; `markEncrypted` also sends X-ENCRYPTED "1" with an empty `d`.
    void InjectResult(std::string endpointPattern, int code, std::string ed, int count = 1,
                      bool markEncrypted = false);
    void InjectFault(std::string endpointPattern, GameApiFault fault, int count = 1);
    void ClearInjections();
    // The `t` of every answer (local time now when none).
    void SetServerTime(std::optional<std::string> text);
    // Members merged into the payload of an endpoint's good answers (a JSON object text).
    Engine::Status SetExtraPayload(const std::string& endpoint, const std::string& jsonObject);

    [[nodiscard]] std::size_t PlayerCount() const;
    [[nodiscard]] std::optional<DevPlayer> FindPlayer(const std::string& playerId) const;
    [[nodiscard]] std::optional<DevPlayer> FindPlayerByDevice(const std::string& deviceId) const;
    [[nodiscard]] std::vector<GameApiCall> Calls() const;
    void ClearCalls();

    struct State;

private:
    DevServer& _server;
    std::shared_ptr<State> _state;
};

}  // namespace Tools
